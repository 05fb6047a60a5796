#pragma once
#include <memory>
#include <vector>

#include "engine/cache/BitmapFrame.h"
#include "engine/rendering/ClipRenderer.h"
#include "platform/display/Bitmap.h"

namespace boltreef::game::location::elements::tube {

// The current of a tube: copies of one prerendered tile animation laid side by side from x = 0, all
// showing the same frame, stretched across to the tube's height.
class TubeFlowRenderer : public engine::rendering::ClipRenderer {
public:
    // `columns` tiles `tileWidth` apart, drawn `heightScale` times as tall as the tile is (smoothed,
    // since tubes lie at any angle).
    TubeFlowRenderer(std::shared_ptr<const engine::cache::BitmapFrameList> frames, int columns, double tileWidth,
                     double heightScale = 1);

    std::string_view className() const override { return "TubeFlowRenderer"; }

    int totalFrames() const override { return frames_ ? static_cast<int>(frames_->size()) : 0; }
    int tileCount() const { return static_cast<int>(tiles_.size()); }

protected:
    void showFrame(int frame) override;

private:
    struct Tile {
        std::shared_ptr<platform::display::Bitmap> bitmap;
        double x;
    };
    std::shared_ptr<const engine::cache::BitmapFrameList> frames_;
    std::vector<Tile> tiles_;
};

}  // namespace boltreef::game::location::elements::tube
