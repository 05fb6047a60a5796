// Symbol documents: any text is a symbol set or a SymbolDocumentError. The text is read alone,
// and together with the game's style document, whose names the game's documents use.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/EmbeddedResources.h"
#include "platform/symbols/SymbolDocumentError.h"
#include "platform/symbols/SymbolParser.h"

using namespace boltreef::platform::symbols;

namespace {
std::string_view styleDocument() {
    const auto* style = boltreef::platform::findEmbeddedResource("symbols/style.sym");
    return style ? style->text : std::string_view();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const SourceDocument fuzzed{"fuzz.sym", boltreef::fuzz::asText(data, size)};
    for (const std::vector<SourceDocument>& documents :
         {std::vector<SourceDocument>{fuzzed}, std::vector<SourceDocument>{{"symbols/style.sym", styleDocument()}, fuzzed}}) {
        try {
            SymbolParser::parse(documents);
        } catch (const SymbolDocumentError&) {
        }
    }
    return 0;
}
