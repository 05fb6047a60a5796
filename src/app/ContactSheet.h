#pragma once
#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace boltreef::app {

// Every frame of a picture side by side, each cell labelled with its frame number
// (and frame label), all cells sharing the frames' common bounds.
class ContactSheet {
public:
    static constexpr int MAX_COLUMNS = 6;
    static constexpr double PADDING = 8;        // stage units around each frame
    static constexpr double LABEL_HEIGHT = 20;  // stage units under each frame

    static std::shared_ptr<platform::display::BitmapData> make(
        const std::shared_ptr<platform::display::DisplayObject>& picture, double scale);
};

}  // namespace boltreef::app
