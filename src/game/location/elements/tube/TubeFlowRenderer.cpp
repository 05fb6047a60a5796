/*
 * Plays one animation on a row of bitmaps. The constructor lays the bitmaps out in a band, and
 * showFrame gives them all the same cached frame, so the tiles cannot drift out of step.
 */
#include "game/location/elements/tube/TubeFlowRenderer.h"

#include "platform/display/DisplayContainer.h"

namespace boltreef::game::location::elements::tube {

TubeFlowRenderer::TubeFlowRenderer(std::shared_ptr<const engine::cache::BitmapFrameList> frames, int columns, double tileWidth,
                                   double heightScale)
    : ClipRenderer(std::make_shared<platform::display::DisplayContainer>()), frames_(std::move(frames)) {
    auto band = std::make_shared<platform::display::DisplayContainer>();
    // Scaling the band rather than each bitmap also stretches the frames' vertical offsets.
    band->setScaleY(heightScale);
    sprite()->addChild(band);
    for (int column = 0; column < columns; ++column) {
        Tile tile{std::make_shared<platform::display::Bitmap>(nullptr, true), column * tileWidth};
        band->addChild(tile.bitmap);
        tiles_.push_back(std::move(tile));
    }
    if (totalFrames() > 0) showFrame(1);
}

void TubeFlowRenderer::showFrame(int frame) {
    const engine::cache::BitmapFrame* entry = nullptr;
    // Frames count from 1 and the list from 0. A frame out of range, or one without data, blanks
    // the tiles.
    if (frames_ && frame >= 1 && frame <= static_cast<int>(frames_->size())) entry = (*frames_)[frame - 1].get();
    for (Tile& tile : tiles_) {
        if (entry == nullptr || !entry->data) {
            tile.bitmap->setBitmapData(nullptr);
            continue;
        }
        tile.bitmap->setBitmapData(entry->data);
        // The frame's own offset is added to the tile's place: a tile at 80 with a frame offset of
        // -2 is drawn at 78.
        tile.bitmap->setPosition(tile.x + entry->x, entry->y);
    }
}

}  // namespace boltreef::game::location::elements::tube
