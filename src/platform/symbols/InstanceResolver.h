#pragma once
// Links every <use> of a symbol set to the symbol it names, once all documents are read, and
// refuses what could not be built: a symbol that contains itself, one that nests too deep
// through the symbols it uses, and one whose build would make too many display objects or
// too long clip timelines.
#include <cstdint>
#include <map>
#include <vector>

#include "platform/symbols/SymbolModel.h"

namespace boltreef::platform::symbols {

class InstanceResolver {
public:
    explicit InstanceResolver(SymbolSet& set) : set_(set) {}

    // Throws SymbolDocumentError naming the offending <use> or symbol.
    void resolve();

private:
    // What one build of a symbol or node makes.
    struct Measure {
        std::int64_t objects = 0;     // display objects, at most MAX_OBJECTS + 1
        std::int64_t timeline = 0;    // frames and placements of clip timelines, at most MAX_TIMELINE + 1
        int nesting = 0;              // levels of display objects below the symbol's own object
    };
    enum class State { Unseen, OnPath, Done };

    void link();
    void visit(const Symbol& start);
    void measure(const Symbol& symbol);
    Measure measureNode(const Node& node) const;
    static void add(Measure& total, const Measure& part);

    SymbolSet& set_;
    std::map<const Symbol*, std::vector<const Node*>> uses_;  // each symbol's <use>s in document order
    std::map<const Symbol*, State> states_;
    std::map<const Symbol*, Measure> measures_;
};

}  // namespace boltreef::platform::symbols
