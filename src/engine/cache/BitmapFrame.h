#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/display/BitmapData.h"

namespace boltreef::engine::cache {

// One prerendered frame of an animation: a picture and where its top-left corner
// lies from the clip's origin, in stage units. The picture itself is stored at the
// output's pixel scale.
class BitmapFrame {
public:
    int x = 0;
    int y = 0;
    std::shared_ptr<platform::display::BitmapData> data;

    BitmapFrame() = default;
    BitmapFrame(int xOffset, int yOffset, std::shared_ptr<platform::display::BitmapData> bitmap)
        : x(xOffset), y(yOffset), data(std::move(bitmap)) {}

    // Bytes of the stored pixels: 4 a pixel with transparency, 3 without.
    std::size_t dataSize() const {
        if (!data) return 0;
        return std::size_t(data->pixelWidth()) * std::size_t(data->pixelHeight()) * (data->transparent() ? 4 : 3);
    }
};

// An animation's frames, frame 1 first. An entry may be empty (nullptr): nothing shows.
// Lists are shared between the cache and the renderers, and only ever grow.
using BitmapFrameList = std::vector<std::shared_ptr<const BitmapFrame>>;

}  // namespace boltreef::engine::cache
