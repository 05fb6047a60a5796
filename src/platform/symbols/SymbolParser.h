#pragma once
// Reads symbol documents (see assets/README.md) into a SymbolSet. Strict: XML that is not
// well formed, an unknown element or attribute, a bad value, a dangling name or a symbol
// beyond SymbolLimits is a SymbolDocumentError naming the document and line.
#include <string>
#include <string_view>
#include <vector>

#include "platform/symbols/SymbolModel.h"

namespace boltreef::platform::symbols {

struct SourceDocument {
    std::string path;  // used in error messages
    std::string_view text;
};

class SymbolParser {
public:
    // Colours, widths, gradients and styles are shared by all documents of one call, so a
    // document may use names another one defines.
    static SymbolSet parse(const std::vector<SourceDocument>& documents);
};

}  // namespace boltreef::platform::symbols
