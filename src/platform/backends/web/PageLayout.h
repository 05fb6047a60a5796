#pragma once

namespace boltreef::platform::backends::web {

// Where the stage sits in the browser window. While the window's shape is near the stage's
// 4:3 (up to MAX_STRETCH times wider or taller) the stage fills it, stretched to fit exactly;
// past that a stretch would make round things eggs, so the stage keeps 4:3, centred, with bars
// around it. Sizes in CSS pixels; the canvas has devicePixelRatio (at most MAX_PIXEL_RATIO)
// pixels per CSS pixel.
class PageLayout {
public:
    static constexpr double MAX_STRETCH = 1.5;
    static constexpr double MAX_PIXEL_RATIO = 2;

    PageLayout() = default;
    // `touch`: the device has a touch screen; held upright it gets the hint to turn it.
    static PageLayout fit(double windowWidth, double windowHeight, double devicePixelRatio, bool touch);

    // The canvas, in CSS pixels from the window's top-left corner.
    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    // The canvas's own pixels.
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    bool stretched() const { return stretched_; }
    bool showsTurnHint() const { return turnHint_; }
    // Pixels per stage unit to render at: enough for the canvas's larger axis, at most 2.
    double renderScale() const;

    // A point in CSS pixels from the canvas's top-left corner, in stage units.
    double stageX(double canvasX) const;
    double stageY(double canvasY) const;

private:
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int pixelWidth_ = 0, pixelHeight_ = 0;
    bool stretched_ = true;
    bool turnHint_ = false;
};

}  // namespace boltreef::platform::backends::web
