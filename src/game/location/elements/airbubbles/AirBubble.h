#pragma once
#include <memory>

#include "engine/cache/BitmapFrame.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::location::elements::airbubbles {

// One air bubble of the level's pool: its picture (a prerendered wobbling bubble) and its motion.
// It sinks a little, then rises faster and faster while it swings side to side, grows to its size
// and fades; at the top edge or faded out it is done and waits hidden for its next use.
class AirBubble {
public:
    static constexpr double START_SCALE = 0.1;
    static constexpr double GROWTH = 0.1;          // scale per tick
    static constexpr double WOBBLE_STEP = 0.4;     // radians per tick
    static constexpr double MIN_RISE_SPEED = 2;    // pixels per tick, plus twice the scale
    static constexpr double RISE_ACCELERATION = 0.2;
    static constexpr double START_SINK_SPEED = 1;  // pixels per tick, downwards
    static constexpr double FADE_STEP = 0.01;      // opacity per tick

    AirBubble();
    AirBubble(const AirBubble&) = delete;
    AirBubble& operator=(const AirBubble&) = delete;

    const std::shared_ptr<platform::display::DisplayContainer>& picture() const { return picture_; }
    bool active() const { return active_; }

    // Starts a life at (x, y) growing to `scale`, swinging from `phase`, showing `frame` of `frames` first.
    void start(double x, double y, double scale, double phase, int frame, const engine::cache::BitmapFrameList* frames);
    // One tick of its life; false when it has ended (the picture is hidden).
    bool step(const engine::cache::BitmapFrameList* frames);
    // Ends the life at once.
    void stop();

    double targetScale() const { return targetScale_; }
    double verticalVelocity() const { return verticalVelocity_; }
    double targetVerticalVelocity() const { return targetVerticalVelocity_; }

private:
    // Shows frame_ (wrapped into the list).
    void showFrame(const engine::cache::BitmapFrameList* frames);

    std::shared_ptr<platform::display::DisplayContainer> picture_;
    std::shared_ptr<platform::display::Bitmap> bitmap_;
    bool active_ = false;
    double horizontalVelocity_ = 0;
    double verticalVelocity_ = START_SINK_SPEED;
    double phase_ = 0;
    double targetVerticalVelocity_ = 0;
    double targetScale_ = 0;
    double scale_ = START_SCALE;
    int frame_ = 1;
};

}  // namespace boltreef::game::location::elements::airbubbles
