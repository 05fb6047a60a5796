#pragma once
// The game's drawn templates ("McNut", "McBolt", ...), read once from the symbol documents
// the program carries (assets/symbols/*.sym) and instantiated by name as fresh display objects.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/symbols/SymbolModel.h"
#include "platform/symbols/SymbolParser.h"

namespace boltreef::platform::symbols {

class SymbolLibrary {
public:
    // The library of the embedded documents, read on first use. A bad document throws
    // SymbolDocumentError (document, line, problem) here, that is at start-up.
    static SymbolLibrary& instance();

    // A library of the given documents (tests, tools).
    static std::unique_ptr<SymbolLibrary> fromDocuments(const std::vector<SourceDocument>& documents);
    // The embedded documents under symbols/, in path order.
    static std::vector<SourceDocument> embeddedDocuments();

    bool has(const std::string& name) const;
    // All symbol names, sorted.
    std::vector<std::string> names() const;
    // A new display object tree of the symbol; an unknown name is an ItemNotFoundError naming it.
    std::shared_ptr<display::DisplayObject> create(const std::string& name) const;
    // The parsed symbol, or nullptr.
    const Symbol* find(const std::string& name) const;

private:
    explicit SymbolLibrary(SymbolSet set) : set_(std::move(set)) {}
    SymbolSet set_;
};

}  // namespace boltreef::platform::symbols
