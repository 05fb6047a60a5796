#pragma once
#include <memory>

#include "engine/rendering/SpriteRenderer.h"
#include "platform/display/Bitmap.h"

namespace boltreef::engine::rendering {

// Shows one picture drawn once into a bitmap, inside a new container of its own.
class BitmapSpriteRenderer : public SpriteRenderer {
public:
    BitmapSpriteRenderer();

    std::string_view className() const override { return "BitmapSpriteRenderer"; }

    const std::shared_ptr<platform::display::Bitmap>& bitmap() const { return bitmap_; }

    // A renderer showing `source` as it looks in its parent: its scale, rotation and
    // mirroring are drawn into the bitmap, and the renderer's picture sits at the
    // source's x and y (rounded) at unit scale. The source stays where it was.
    static std::shared_ptr<BitmapSpriteRenderer> captureSprite(platform::display::DisplayObject& source);

private:
    std::shared_ptr<platform::display::Bitmap> bitmap_;
};

}  // namespace boltreef::engine::rendering
