/*
 * Reads a set of documents into one symbol set, in passes that each cover all of them. The XML is
 * loaded first, then colours, widths, gradients, styles and symbols are read in that order, and a
 * last step resolves instances. The readers share one element reader, which is pointed at a
 * document before its nodes are read.
 */
#include "platform/symbols/SymbolParser.h"

#include <memory>

#include "platform/symbols/ContentReader.h"
#include "platform/symbols/ElementReader.h"
#include "platform/symbols/InstanceResolver.h"
#include "platform/symbols/PaintReader.h"
#include "platform/symbols/SymbolDocument.h"
#include "platform/symbols/TimelineReader.h"

namespace boltreef::platform::symbols {

SymbolSet SymbolParser::parse(const std::vector<SourceDocument>& documents) {
    std::vector<std::unique_ptr<SymbolDocument>> parsed;
    parsed.reserve(documents.size());
    for (const SourceDocument& source : documents)
        parsed.push_back(std::make_unique<SymbolDocument>(source.path, source.text));

    SymbolSet set;
    ElementReader in;
    PaintReader paint(in, set);
    ContentReader content(in, paint);
    TimelineReader timelines(in, content, set);
    auto forEach = [&](const char* element, auto read) {
        for (const auto& document : parsed) {
            in.setDocument(*document);
            for (pugi::xml_node child : document->library().children(element)) read(child);
        }
    };
    // Names first, so that any document may use what any other defines.
    forEach("color", [&](pugi::xml_node node) { paint.readColour(node); });
    forEach("width", [&](pugi::xml_node node) { paint.readWidth(node); });
    forEach("gradient", [&](pugi::xml_node node) { paint.readGradient(node); });
    forEach("style", [&](pugi::xml_node node) { paint.readStyle(node); });
    forEach("symbol", [&](pugi::xml_node node) { timelines.readSymbol(node); });
    // Runs last because a symbol may use one that is defined later or in another document.
    // Pointers to symbols survive the return of the set, since the map owns them through
    // unique_ptr.
    InstanceResolver(set).resolve();
    return set;
}

}  // namespace boltreef::platform::symbols
