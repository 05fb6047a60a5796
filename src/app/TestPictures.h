#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace boltreef::app {

// Pictures built in code that exercise the display without the symbol library:
// "TestPicture" (a 700 x 525 scene of every kind of display object) and "TestClip"
// (a 12-frame animation with labels and a nested 4-frame loop).
class TestPictures {
public:
    static std::vector<std::string> names();
    // nullptr for an unknown name.
    static std::shared_ptr<platform::display::DisplayObject> create(const std::string& name);
};

}  // namespace boltreef::app
