#pragma once
#include <cstdint>
#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace boltreef::app {

// Every frame of a picture as the bitmap cache renders it, side by side: each cell
// shows one cached frame at its offset, labelled with its frame number and the
// picture's frame label, and says when the frame repeats an earlier one or is empty.
// A title line gives the name, the frame count and the cache's cost.
class ContactSheet {
public:
    static constexpr int MAX_COLUMNS = 6;
    static constexpr double PADDING = 8;        // stage units around each frame
    static constexpr double LABEL_HEIGHT = 20;  // stage units under each frame
    static constexpr double TITLE_HEIGHT = 24;  // stage units above the cells
    static constexpr std::uint32_t WATER = 0x8FD3E4;  // behind every frame

    // The frames are cached at the output's scale (the stage's), the sheet drawn at `scale`.
    static std::shared_ptr<platform::display::BitmapData> make(
        const std::shared_ptr<platform::display::DisplayObject>& picture, double scale);
};

}  // namespace boltreef::app
