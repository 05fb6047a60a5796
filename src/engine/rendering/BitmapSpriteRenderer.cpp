/*
 * Draws a display object once into a bitmap and wraps it in a renderer. The source is borrowed for
 * the drawing: it moves into a temporary container, then returns to its parent at its old index.
 */
#include "engine/rendering/BitmapSpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/cache/BitmapUtil.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::engine::rendering {

using platform::display::DisplayContainer;
using platform::display::DisplayObject;

BitmapSpriteRenderer::BitmapSpriteRenderer()
    : SpriteRenderer(std::make_shared<DisplayContainer>()), bitmap_(std::make_shared<platform::display::Bitmap>()) {
    sprite()->addChild(bitmap_);
}

std::shared_ptr<BitmapSpriteRenderer> BitmapSpriteRenderer::captureSprite(DisplayObject& source) {
    // Keeps the source alive while it changes containers.
    std::shared_ptr<DisplayObject> held = source.shared_from_this();
    DisplayContainer* home = source.parent();
    const int homeIndex = home ? home->getChildIndex(&source) : -1;

    // In a container of its own the source keeps its place, scale and rotation.
    auto frame = std::make_shared<DisplayContainer>();
    frame->addChild(held);
    const platform::display::Rectangle bounds = cache::BitmapUtil::calculateIntBounds(*frame);
    auto renderer = std::make_shared<BitmapSpriteRenderer>();
    renderer->bitmap_->setBitmapData(cache::BitmapUtil::getBitmapPixels(*frame, bounds));
    renderer->bitmap_->setSmoothing(true);
    // The bitmap holds the offset from the source's origin, the container the origin itself. With
    // x at 10 and a left bound of 4, the bitmap sits at -6 in a container at 10, so its edge lands
    // on 4.
    renderer->bitmap_->setPosition(std::round(bounds.left() - source.x()), std::round(bounds.top() - source.y()));
    renderer->content()->setPosition(std::round(source.x()), std::round(source.y()));

    frame->removeChild(held.get());
    if (home) home->addChildAt(held, std::min(homeIndex, home->numChildren()));
    return renderer;
}

}  // namespace boltreef::engine::rendering
