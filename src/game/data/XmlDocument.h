#pragma once
#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "common/utils/LineIndex.h"

namespace boltreef::game::data {

// A parsed XML document that remembers where it came from, so that errors about any of
// its elements can name the resource and the line.
class XmlDocument {
public:
    // Throws DataFormatError "<resource>:<line>: not well-formed XML (<reason>)", also for
    // content after the root element, a NUL character or an attribute given twice.
    // Comments and the XML declaration are skipped.
    static std::shared_ptr<XmlDocument> parse(std::string resource, std::string_view text);
    // A document made in code (an empty walkthrough, for example): no resource, no lines.
    static std::shared_ptr<XmlDocument> empty(std::string description);

    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    pugi::xml_document& document() { return document_; }
    const pugi::xml_document& document() const { return document_; }
    pugi::xml_node root() const { return document_.document_element(); }
    const std::string& resource() const { return resource_; }

    // 1-based line where `node` starts; 0 when unknown (nodes added in code).
    int lineOf(pugi::xml_node node) const;
    // "levels/level5.xml:12" (or just the resource when the line is unknown).
    std::string where(pugi::xml_node node) const;

private:
    explicit XmlDocument(std::string resource) : resource_(std::move(resource)) {}

    pugi::xml_document document_;
    std::string resource_;
    common::utils::LineIndex lines_;
};

}  // namespace boltreef::game::data
