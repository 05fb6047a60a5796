/*
 * Answers for the symbol library and the built-in test pictures as if they were one collection of
 * names.
 */
#include "app/SymbolSource.h"

#include "app/TestPictures.h"
#include "platform/symbols/SymbolLibrary.h"

namespace boltreef::app {

std::shared_ptr<platform::display::DisplayObject> SymbolSource::create(const std::string& name) {
    auto& library = platform::symbols::SymbolLibrary::instance();
    // The library wins a shared name; a test picture is reached only when the library lacks it.
    if (library.has(name)) return library.create(name);
    return TestPictures::create(name);
}

std::vector<std::string> SymbolSource::names() {
    std::vector<std::string> all = platform::symbols::SymbolLibrary::instance().names();
    for (const std::string& name : TestPictures::names()) all.push_back(name);
    return all;
}

std::string SymbolSource::placeholderName() {
    return platform::symbols::SymbolLibrary::instance().has("McBack1") ? "McBack1" : "TestPicture";
}

}  // namespace boltreef::app
