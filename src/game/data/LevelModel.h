#pragma once
#include <memory>
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "game/data/XmlDocument.h"

namespace boltreef::game::data {

// One level document, parsed:
//   <data> [<num>7</num>] <content> items... </content> [<walkthrough> actions... </walkthrough>] </data>
// Every child of content is an item whatever its element name; the builder reads only
// their attributes (id, x, y, w, h, r, f, ...), in document order.
class LevelModel {
public:
    // Throws DataFormatError (naming the resource and line) when the root is not <data>,
    // there is no <content>, or <num> is not a whole number.
    explicit LevelModel(std::shared_ptr<XmlDocument> document);

    int num = 0;
    std::string name;

    // The first <content>: the level's items in document order.
    pugi::xml_node content() const { return content_; }
    // The first <walkthrough>, or an empty one when the document has none; never null.
    pugi::xml_node walkthrough() const { return walkthrough_; }
    // Replaces the walkthrough by a copy of `actions`'s children (the recorder's output).
    void setWalkthrough(pugi::xml_node actions);

    const XmlDocument& document() const { return *document_; }
    // "levels/level5.xml:12": for messages about an item.
    std::string where(pugi::xml_node node) const { return document_->where(node); }

    // Number attributes of items. `realAttribute` throws DataFormatError naming the resource,
    // line, item and attribute when the attribute is missing or not a number;
    // `optionalRealAttribute` gives nullopt when it is missing and throws when it is bad.
    double realAttribute(pugi::xml_node item, const char* attribute) const;
    std::optional<double> optionalRealAttribute(pugi::xml_node item, const char* attribute) const;

private:
    std::shared_ptr<XmlDocument> document_;
    std::shared_ptr<XmlDocument> ownWalkthrough_;  // when the document has none, or it was replaced
    pugi::xml_node content_;
    pugi::xml_node walkthrough_;
};

}  // namespace boltreef::game::data
