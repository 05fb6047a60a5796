#include "app/SymbolSource.h"

#include "app/TestPictures.h"

namespace boltreef::app {

std::shared_ptr<platform::display::DisplayObject> SymbolSource::create(const std::string& name) {
    return TestPictures::create(name);
}

std::vector<std::string> SymbolSource::names() { return TestPictures::names(); }

std::string SymbolSource::placeholderName() { return "TestPicture"; }

}  // namespace boltreef::app
