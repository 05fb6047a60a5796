/*
 * Turns the text of one symbol document into a checked XML tree and maps its nodes back to lines.
 * Construction ends with a usable tree or throws, so holders of the object need not check the root
 * again. Byte offsets reported by the XML parser become line numbers through an index built from
 * the same text.
 */
#include "platform/symbols/SymbolDocument.h"

#include <set>

#include "platform/symbols/SymbolDocumentError.h"
#include "platform/xml/XmlLoader.h"

namespace boltreef::platform::symbols {

SymbolDocument::SymbolDocument(std::string path, std::string_view text) : path_(std::move(path)), lines_(text) {
    if (std::optional<xml::XmlFault> fault = xml::XmlLoader::load(xml_, text))
        throw SymbolDocumentError(path_, lines_.lineAt(fault->offset), "XML is not well formed: " + fault->problem);
    checkLibrary();
}

SourceLocation SymbolDocument::where(pugi::xml_node node) const { return {path_, lines_.lineAt(node.offset_debug())}; }

void SymbolDocument::fail(pugi::xml_node node, const std::string& problem) const {
    throw SymbolDocumentError(path_, lines_.lineAt(node.offset_debug()), problem);
}

void SymbolDocument::checkLibrary() const {
    const pugi::xml_node root = library();
    if (std::string_view(root.name()) != "library")
        fail(root, "the root element must be <library>, not <" + std::string(root.name()) + ">");
    // The root takes no attributes at all, so finding a first one is enough to fail.
    if (pugi::xml_attribute attribute = root.first_attribute())
        fail(root, "unknown attribute \"" + std::string(attribute.name()) + "\" on <library>");
    static const std::set<std::string, std::less<>> known = {"color", "width", "gradient", "style", "symbol"};
    // Nodes that are neither elements nor text, such as comments, pass unchecked.
    for (pugi::xml_node child : root.children()) {
        if (child.type() == pugi::node_element) {
            if (!known.count(child.name()))
                fail(child, "unknown element <" + std::string(child.name()) + "> in <library>");
        } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            fail(child, "text is not allowed in <library>");
        }
    }
}

}  // namespace boltreef::platform::symbols
