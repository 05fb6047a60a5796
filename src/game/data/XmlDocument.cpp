/*
 * Loads XML text and translates positions in it into line numbers for messages. parse fills lines_
 * and document_ from the same text, and lineOf and where later combine the two.
 */
#include "game/data/XmlDocument.h"

#include "game/data/DataFormatError.h"
#include "platform/xml/XmlLoader.h"

namespace boltreef::game::data {

std::shared_ptr<XmlDocument> XmlDocument::parse(std::string resource, std::string_view text) {
    std::shared_ptr<XmlDocument> doc(new XmlDocument(std::move(resource)));
    // Built before loading, because the error message below already needs it to turn the fault's
    // offset into a line.
    doc->lines_ = common::utils::LineIndex(text);
    if (std::optional<platform::xml::XmlFault> fault = platform::xml::XmlLoader::load(doc->document_, text)) {
        throw DataFormatError(doc->resource_ + ":" + std::to_string(doc->lines_.lineAt(fault->offset)) +
                              ": not well-formed XML (" + fault->problem + ")");
    }
    return doc;
}

std::shared_ptr<XmlDocument> XmlDocument::empty(std::string description) {
    return std::shared_ptr<XmlDocument>(new XmlDocument(std::move(description)));
}

int XmlDocument::lineOf(pugi::xml_node node) const {
    // An offset means something only in its own text, so a node of another document gives 0.
    if (!node || node.root() != document_.root()) return 0;
    return lines_.lineAt(node.offset_debug());
}

std::string XmlDocument::where(pugi::xml_node node) const {
    int line = lineOf(node);
    return line > 0 ? resource_ + ":" + std::to_string(line) : resource_;
}

}  // namespace boltreef::game::data
