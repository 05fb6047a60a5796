/*
 * Keeps parsed symbols by name and builds display trees from them on request. Documents run
 * through the parser once, when a library is made, and the resulting set then serves the lookups;
 * creating an object means finding its symbol and handing it to the builder. The shared instance
 * takes its documents from the program's embedded resources.
 */
#include "platform/symbols/SymbolLibrary.h"

#include "common/errors/ContractErrors.h"
#include "platform/EmbeddedResources.h"
#include "platform/symbols/SymbolBuilder.h"

namespace boltreef::platform::symbols {

SymbolLibrary& SymbolLibrary::instance() {
    // The const binds the pointer, not the library, so a mutable reference can be returned. If
    // parsing throws, the static stays uninitialised and the next call tries again.
    static const std::unique_ptr<SymbolLibrary> library = fromDocuments(embeddedDocuments());
    return *library;
}

std::unique_ptr<SymbolLibrary> SymbolLibrary::fromDocuments(const std::vector<SourceDocument>& documents) {
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<SymbolLibrary>(new SymbolLibrary(SymbolParser::parse(documents)));
}

std::vector<SourceDocument> SymbolLibrary::embeddedDocuments() {
    std::vector<SourceDocument> documents;
    for (const EmbeddedResource& resource : embeddedResources()) {
        const std::string_view path = resource.path;
        if (path.starts_with("symbols/") && path.ends_with(".sym"))
            documents.push_back({std::string(path), resource.text});
    }
    return documents;
}

bool SymbolLibrary::has(const std::string& name) const { return set_.symbols.count(name) != 0; }

std::vector<std::string> SymbolLibrary::names() const {
    std::vector<std::string> out;
    out.reserve(set_.symbols.size());
    for (const auto& [name, symbol] : set_.symbols) out.push_back(name);
    return out;
}

const Symbol* SymbolLibrary::find(const std::string& name) const {
    auto it = set_.symbols.find(name);
    return it == set_.symbols.end() ? nullptr : it->second.get();
}

std::shared_ptr<display::DisplayObject> SymbolLibrary::create(const std::string& name) const {
    const Symbol* symbol = find(name);
    if (!symbol) throw common::errors::ItemNotFoundError("Symbol is not found: " + name);
    auto object = SymbolBuilder::build(*symbol);
    return object;
}

}  // namespace boltreef::platform::symbols
