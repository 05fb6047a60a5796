/*
 * Turns a display object into a bitmap through a chain of calls: replaceWithBitmap relies on
 * convertToBitmapWithPosition, which relies on convertToBitmap, which wraps the pixels drawn by
 * getBitmapPixels. Fill and scale pass down the chain unchanged, while a missing rectangle is
 * worked out on the way. No state is kept between calls.
 */
#include "engine/cache/BitmapUtil.h"

#include <cmath>

#include "platform/display/DisplayContainer.h"
#include "platform/utils/StageReference.h"

namespace boltreef::engine::cache {

using platform::display::Bitmap;
using platform::display::BitmapData;
using platform::display::DisplayObject;
using platform::display::Matrix;
using platform::display::Rectangle;

double BitmapUtil::outputScale() {
    if (!platform::utils::StageReference::isInitialized()) return 1;
    return platform::utils::StageReference::stage().renderScale();
}

// Rounding outwards keeps partly covered edge units: bounds from -0.5 to 10.2 become -1 to 11, a
// width of 12.
Rectangle BitmapUtil::calculateIntBounds(const DisplayObject& object) {
    const Rectangle bounds = object.getBounds(&object);
    return Rectangle::fromEdges(std::floor(bounds.left()), std::floor(bounds.top()), std::ceil(bounds.right()),
                                std::ceil(bounds.bottom()));
}

std::shared_ptr<BitmapData> BitmapUtil::getBitmapPixels(const DisplayObject& object, const std::optional<Rectangle>& rect,
                                                        bool transparent, std::uint32_t fillColor, double pixelScale) {
    const Rectangle area = rect ? *rect : calculateIntBounds(object);
    // Sizes are whole stage units, so a width of 10.2 gives 11; the pixel scale goes to the bitmap
    // separately.
    const int width = static_cast<int>(std::ceil(area.width));
    const int height = static_cast<int>(std::ceil(area.height));
    if (width <= 0 || height <= 0) return nullptr;
    if (!transparent) fillColor &= 0xFFFFFF;
    // A scale of zero or less, as the default argument is, selects the output's own scale.
    auto bitmap = std::make_shared<BitmapData>(width, height, transparent, fillColor,
                                               pixelScale > 0 ? pixelScale : outputScale());
    bitmap->draw(object, Matrix{1, 0, 0, 1, -area.left(), -area.top()}, nullptr, true);
    return bitmap;
}

std::shared_ptr<Bitmap> BitmapUtil::convertToBitmap(const DisplayObject& object, const std::optional<Rectangle>& rect,
                                                    bool transparent, std::uint32_t fillColor, double pixelScale) {
    // An empty area still gives a Bitmap object, one built on a null picture.
    return std::make_shared<Bitmap>(getBitmapPixels(object, rect, transparent, fillColor, pixelScale), true);
}

std::shared_ptr<Bitmap> BitmapUtil::convertToBitmapWithPosition(const DisplayObject& object,
                                                                const std::optional<Rectangle>& rect, bool transparent,
                                                                std::uint32_t fillColor, double pixelScale) {
    // Worked out once and passed on, so that the picture and its position come from the same
    // rectangle.
    const Rectangle area = rect ? *rect : calculateIntBounds(object);
    std::shared_ptr<Bitmap> bitmap = convertToBitmap(object, area, transparent, fillColor, pixelScale);
    const platform::display::Point corner = object.matrix().transformPoint(area.topLeft());
    bitmap->setPosition(std::floor(corner.x), std::floor(corner.y));
    return bitmap;
}

std::shared_ptr<Bitmap> BitmapUtil::replaceWithBitmap(DisplayObject& object, const std::optional<Rectangle>& rect,
                                                      bool transparent, std::uint32_t fillColor, double pixelScale) {
    std::shared_ptr<Bitmap> bitmap = convertToBitmapWithPosition(object, rect, transparent, fillColor, pixelScale);
    if (platform::display::DisplayContainer* parent = object.parent()) {
        // The index must be read while the object is still a child. The object is not touched
        // after its removal, since the parent may have been its last owner.
        const int index = parent->getChildIndex(&object);
        parent->removeChild(&object);
        parent->addChildAt(bitmap, index);
    }
    return bitmap;
}

}  // namespace boltreef::engine::cache
