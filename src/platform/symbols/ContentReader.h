#pragma once
// The content of frames in symbol documents: drawing primitives, shapes, groups, texts,
// instances (<use>), points, bounds and shape markers, with their placement and colour.
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/symbols/ElementReader.h"
#include "platform/symbols/PaintReader.h"
#include "platform/symbols/SymbolModel.h"

namespace boltreef::platform::symbols {

class ContentReader {
public:
    ContentReader(const ElementReader& in, const PaintReader& paint) : in_(in), paint_(paint) {}

    static bool isContentElement(std::string_view name);

    // The content elements under `parent` (text is refused); `where` names the parent in messages.
    std::vector<Node> content(pugi::xml_node parent, const std::string& where) const;
    // One content element at the top of a frame.
    Node contentNode(pugi::xml_node node) const { return contentNode(node, 1); }

private:
    // `depth`: 1 for an element at the top of a frame, one more inside each group.
    std::vector<Node> content(pugi::xml_node parent, const std::string& where, int depth) const;
    Node contentNode(pugi::xml_node node, int depth) const;
    Primitive primitive(pugi::xml_node node, bool bare) const;
    void nodeAttributes(pugi::xml_node node, Node& out) const;
    void colourAttributes(pugi::xml_node node, ColourTransform& out) const;
    Node text(pugi::xml_node node) const;
    Node bounds(pugi::xml_node node) const;
    Node circleMarker(pugi::xml_node node) const;
    Node marker(pugi::xml_node node, Primitive area) const;
    Node polygonMarker(pugi::xml_node node, const std::vector<double>& xy) const;

    const ElementReader& in_;
    const PaintReader& paint_;
};

}  // namespace boltreef::platform::symbols
