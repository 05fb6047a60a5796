/*
 * Computes the canvas's place and size from the window, then converts canvas points to stage units
 * and picks a render scale. The results are fixed by fit; a new window size needs a new layout.
 */
#include "platform/backends/web/PageLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Stage.h"

namespace boltreef::platform::backends::web {

namespace {
constexpr double STAGE_W = display::Stage::WIDTH;
constexpr double STAGE_H = display::Stage::HEIGHT;
}  // namespace

PageLayout PageLayout::fit(double windowWidth, double windowHeight, double devicePixelRatio, bool touch) {
    PageLayout layout;
    // The negated tests also catch NaN, which would pass a plain "less than 1" check.
    if (!(windowWidth >= 1) || !(windowHeight >= 1)) windowWidth = STAGE_W, windowHeight = STAGE_H;
    const double ratio = std::clamp(std::isfinite(devicePixelRatio) ? devicePixelRatio : 1.0, 1.0, MAX_PIXEL_RATIO);
    // How much wider (> 1) or taller (< 1) than the stage the window is.
    const double shape = (windowWidth / windowHeight) / (STAGE_W / STAGE_H);
    // At 4:3, a 1600x900 window has shape 1.33 and is stretched. A 2000x900 one has 1.67, so the
    // stage becomes 1200x900 with left 400.
    layout.stretched_ = shape <= MAX_STRETCH && shape >= 1 / MAX_STRETCH;
    if (layout.stretched_) {
        layout.width_ = windowWidth;
        layout.height_ = windowHeight;
    } else {
        const double scale = std::min(windowWidth / STAGE_W, windowHeight / STAGE_H);
        layout.width_ = std::round(STAGE_W * scale);
        layout.height_ = std::round(STAGE_H * scale);
        layout.left_ = std::floor((windowWidth - layout.width_) / 2);
        layout.top_ = std::floor((windowHeight - layout.height_) / 2);
    }
    layout.pixelWidth_ = std::max(1, static_cast<int>(std::lround(layout.width_ * ratio)));
    layout.pixelHeight_ = std::max(1, static_cast<int>(std::lround(layout.height_ * ratio)));
    layout.turnHint_ = touch && windowHeight > windowWidth;
    return layout;
}

double PageLayout::renderScale() const {
    // The scale is chosen by width, so the height is turned into its 4:3 width: a 900x900 canvas
    // renders for 1200, not 900.
    const double widthForHeight = pixelHeight_ * STAGE_W / STAGE_H;
    return display::Stage::renderScaleForWidth(static_cast<int>(std::lround(std::max<double>(pixelWidth_, widthForHeight))));
}

double PageLayout::stageX(double canvasX) const { return width_ > 0 ? canvasX * STAGE_W / width_ : 0; }
double PageLayout::stageY(double canvasY) const { return height_ > 0 ? canvasY * STAGE_H / height_ : 0; }

}  // namespace boltreef::platform::backends::web
