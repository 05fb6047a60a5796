#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"

namespace boltreef::app {

// The one picture a plain start shows (until the screens exist) or the command line asks for.
class StagePicture {
public:
    // The named picture (empty: the placeholder) at `frame` if given; nullptr, with a message
    // on stderr, for an unknown name.
    static std::shared_ptr<platform::display::DisplayObject> make(const std::string& name, std::optional<int> frame = {});
    // Pictures drawn around their centre (most symbols) go to the stage's centre; full-screen
    // ones (origin at the top-left corner) stay at (0, 0).
    static void place(platform::display::Stage& stage, const std::shared_ptr<platform::display::DisplayObject>& picture);
};

}  // namespace boltreef::app
