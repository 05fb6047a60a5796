#include "platform/xml/XmlLoader.h"

#include <algorithm>
#include <vector>

namespace boltreef::platform::xml {

namespace {

// Built by appending: GCC 12 warns wrongly (-Wrestrict) about "literal" + std::string here.
std::string describe(std::string_view what, pugi::xml_node element) {
    std::string text(what);
    text += " <";
    text += element.name();
    text += '>';
    return text;
}

// Only the root element and markup that carries nothing (comments, declarations) may
// stand at the top. pugixml would drop stray text and keep a second element silently,
// so the document is read as a fragment, which keeps them, and they are refused here.
std::optional<XmlFault> checkTopLevel(const pugi::xml_document& document, std::string_view text) {
    pugi::xml_node root;
    for (pugi::xml_node node : document.children()) {
        const pugi::xml_node_type type = node.type();
        if (type != pugi::node_element && type != pugi::node_pcdata && type != pugi::node_cdata) continue;
        // Text starts with the line break that ends the root element: point at what follows.
        std::ptrdiff_t offset = node.offset_debug();
        if (type == pugi::node_pcdata) {
            const std::size_t visible = text.find_first_not_of(" \t\r\n", static_cast<std::size_t>(offset));
            if (visible != std::string_view::npos) offset = static_cast<std::ptrdiff_t>(visible);
        }
        if (root) return XmlFault{offset, describe("content after the root element", root)};
        if (type != pugi::node_element) return XmlFault{offset, "text before the root element"};
        root = node;
    }
    if (!root) return XmlFault{0, "no root element"};
    return std::nullopt;
}

// Walks every element without recursion, so any nesting depth is safe here.
std::optional<XmlFault> checkAttributesUnique(const pugi::xml_document& document) {
    std::vector<std::string_view> names;
    pugi::xml_node node = document.first_child();
    while (node) {
        if (node.type() == pugi::node_element && node.first_attribute() != node.last_attribute()) {
            names.clear();
            for (pugi::xml_attribute attribute : node.attributes()) names.emplace_back(attribute.name());
            std::sort(names.begin(), names.end());
            auto twice = std::adjacent_find(names.begin(), names.end());
            if (twice != names.end())
                return XmlFault{node.offset_debug(),
                                describe("attribute \"" + std::string(*twice) + "\" is given twice on", node)};
        }
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && !node.next_sibling()) {
            node = node.parent();
            if (node == document) return std::nullopt;
        }
        if (node) node = node.next_sibling();
    }
    return std::nullopt;
}

}  // namespace

std::optional<XmlFault> XmlLoader::load(pugi::xml_document& document, std::string_view text) {
    // pugixml stops reading at a NUL as if the text ended there.
    if (std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        return XmlFault{static_cast<std::ptrdiff_t>(nul), "a NUL character"};
    const pugi::xml_parse_result result = document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
    if (!result) return XmlFault{result.offset, result.description()};
    if (std::optional<XmlFault> fault = checkTopLevel(document, text)) return fault;
    return checkAttributesUnique(document);
}

}  // namespace boltreef::platform::xml
