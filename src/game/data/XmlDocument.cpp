#include "game/data/XmlDocument.h"

#include <algorithm>

#include "game/data/DataFormatError.h"

namespace boltreef::game::data {

std::shared_ptr<XmlDocument> XmlDocument::parse(std::string resource, std::string_view text) {
    std::shared_ptr<XmlDocument> doc(new XmlDocument(std::move(resource)));
    doc->lineStarts_.push_back(0);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') doc->lineStarts_.push_back(i + 1);
    }
    pugi::xml_parse_result result =
        doc->document_.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        throw DataFormatError(doc->resource_ + ":" + std::to_string(doc->lineAtOffset(result.offset)) +
                              ": not well-formed XML (" + result.description() + ")");
    }
    if (!doc->root()) throw DataFormatError(doc->resource_ + ":1: the document has no root element");
    return doc;
}

std::shared_ptr<XmlDocument> XmlDocument::empty(std::string description) {
    return std::shared_ptr<XmlDocument>(new XmlDocument(std::move(description)));
}

int XmlDocument::lineAtOffset(std::ptrdiff_t offset) const {
    if (offset < 0 || lineStarts_.empty()) return 0;
    auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), static_cast<std::size_t>(offset));
    return static_cast<int>(after - lineStarts_.begin());
}

int XmlDocument::lineOf(pugi::xml_node node) const {
    if (!node || node.root() != document_.root()) return 0;
    return lineAtOffset(node.offset_debug());
}

std::string XmlDocument::where(pugi::xml_node node) const {
    int line = lineOf(node);
    return line > 0 ? resource_ + ":" + std::to_string(line) : resource_;
}

}  // namespace boltreef::game::data
