#pragma once
// Symbols of symbol documents: clips and graphics with their timeline (layers, keyframes,
// motion tweens, frame labels) and buttons with their four states.
#include <memory>

#include <pugixml.hpp>

#include "platform/symbols/ContentReader.h"
#include "platform/symbols/ElementReader.h"
#include "platform/symbols/SymbolModel.h"

namespace boltreef::platform::symbols {

class TimelineReader {
public:
    TimelineReader(const ElementReader& in, const ContentReader& content, SymbolSet& set)
        : in_(in), content_(content), set_(set) {}

    // Reads one <symbol> into the set; names of used symbols are resolved later.
    void readSymbol(pugi::xml_node node);

private:
    void readButton(pugi::xml_node node, Symbol& symbol) const;
    void readTimeline(pugi::xml_node node, Symbol& symbol) const;
    void readLabels(const std::vector<pugi::xml_node>& labels, Symbol& symbol) const;
    Layer readLayer(pugi::xml_node node) const;
    void checkTween(const Keyframe& key, const Keyframe* next) const;

    const ElementReader& in_;
    const ContentReader& content_;
    SymbolSet& set_;
};

}  // namespace boltreef::platform::symbols
