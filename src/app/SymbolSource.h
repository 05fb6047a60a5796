#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace boltreef::app {

// Named pictures for the command line: the game's symbol library first, then the
// built-in test pictures.
class SymbolSource {
public:
    // nullptr for a name neither knows.
    static std::shared_ptr<platform::display::DisplayObject> create(const std::string& name);
    static std::vector<std::string> names();
    // What a plain start shows until the screens exist.
    static std::string placeholderName();
};

}  // namespace boltreef::app
