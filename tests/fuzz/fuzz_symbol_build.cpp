// Symbol documents that parse, read with the game's style document: every symbol builds into
// display objects (or is refused with a SymbolDocumentError).
#include <string>

#include "FuzzSupport.h"
#include "platform/EmbeddedResources.h"
#include "platform/symbols/SymbolDocumentError.h"
#include "platform/symbols/SymbolLibrary.h"

using namespace boltreef::platform::symbols;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    boltreef::fuzz::silenceLogs();
    const auto* style = boltreef::platform::findEmbeddedResource("symbols/style.sym");
    std::unique_ptr<SymbolLibrary> library;
    try {
        library = SymbolLibrary::fromDocuments(
            {{"symbols/style.sym", style ? style->text : std::string_view()}, {"fuzz.sym", boltreef::fuzz::asText(data, size)}});
    } catch (const SymbolDocumentError&) {
        return 0;
    }
    for (const std::string& name : library->names()) {
        try {
            library->create(name);
        } catch (const SymbolDocumentError&) {
        }
    }
    return 0;
}
