#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Rectangle.h"

namespace boltreef::engine::cache {

// Drawing any display object into a bitmap. Rectangles are in the object's own
// coordinates and stage units; bitmaps are stored at `pixelScale` pixels a unit,
// by default the output's (outputScale), so that they are as crisp as the vectors.
class BitmapUtil {
public:
    BitmapUtil() = delete;

    // Pixels a stage unit of the output: the stage's render scale (at most 2), 1 without a stage.
    static double outputScale();

    // The object's own bounds, left and top rounded down, right and bottom up.
    static platform::display::Rectangle calculateIntBounds(const platform::display::DisplayObject& object);

    // A bitmap of the rectangle (default: the int bounds) filled with `fillColor` (0xAARRGGBB;
    // its alpha dropped without transparency), the object drawn into it smoothed, moved by
    // (-left, -top). An empty rectangle gives no bitmap (nullptr).
    static std::shared_ptr<platform::display::BitmapData> getBitmapPixels(
        const platform::display::DisplayObject& object,
        const std::optional<platform::display::Rectangle>& rect = std::nullopt, bool transparent = true,
        std::uint32_t fillColor = 0, double pixelScale = 0);

    // A smoothed bitmap object showing getBitmapPixels' picture, at (0, 0).
    static std::shared_ptr<platform::display::Bitmap> convertToBitmap(
        const platform::display::DisplayObject& object,
        const std::optional<platform::display::Rectangle>& rect = std::nullopt, bool transparent = true,
        std::uint32_t fillColor = 0, double pixelScale = 0);

    // As convertToBitmap, placed where the rectangle's top-left corner lies in the object's
    // parent (each coordinate rounded down).
    static std::shared_ptr<platform::display::Bitmap> convertToBitmapWithPosition(
        const platform::display::DisplayObject& object,
        const std::optional<platform::display::Rectangle>& rect = std::nullopt, bool transparent = true,
        std::uint32_t fillColor = 0, double pixelScale = 0);

    // convertToBitmapWithPosition, put into the object's parent at the object's index in its
    // place; the object leaves the parent.
    static std::shared_ptr<platform::display::Bitmap> replaceWithBitmap(
        platform::display::DisplayObject& object,
        const std::optional<platform::display::Rectangle>& rect = std::nullopt, bool transparent = true,
        std::uint32_t fillColor = 0, double pixelScale = 0);
};

}  // namespace boltreef::engine::cache
