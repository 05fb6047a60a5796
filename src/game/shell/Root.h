#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/TimerQueue.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Stage.h"

namespace boltreef::game::shell {

// The root of the game's display, aware of the device: it covers the first seconds with the
// splash picture, sets up the hardware keys and follows the application's activation
// (analytics sessions, an advertisement after a long absence). Main derives from it.
class Root : public platform::display::DisplayContainer {
public:
    // The last deactivation time when there has been none (the largest 32-bit integer).
    static constexpr double NOT_DEACTIVATED = 2147483647;
    static constexpr double SPLASH_TIME = 4000;  // milliseconds

    ~Root() override;

    const std::shared_ptr<platform::display::Bitmap>& splash() const { return splash_; }
    double lastDeactivation() const { return lastDeactivation_; }
    platform::display::Stage* rootStage() const { return stage_.lock().get(); }
    // Runs `action` once the splash has gone (at once when there is none).
    void afterSplash(std::function<void()> action);

    // The activation handlers (the stage's activate and deactivate events call them).
    void onActivate();
    void onDeactivate();

protected:
    Root() = default;

    // Covers the screen with the splash, runs initialize, then starts the advertising service.
    void start(const std::shared_ptr<platform::display::Stage>& stage);
    // The launch of the application; the base sets up keys, activation and the splash's end.
    virtual void initialize();
    // Takes the splash away (and lets its pixels go); nothing once it has gone.
    void removeSplash();
    void scheduleSplashRemoval(double milliseconds);

private:
    void onStageActivate(platform::display::Event&) { onActivate(); }
    void onStageDeactivate(platform::display::Event&) { onDeactivate(); }

    std::weak_ptr<platform::display::Stage> stage_;
    std::shared_ptr<platform::display::Bitmap> splash_;
    std::vector<std::function<void()>> afterSplash_;
    double lastDeactivation_ = NOT_DEACTIVATED;
    std::vector<platform::TimerQueue::TimerId> timers_;
    platform::display::EventListener activateListener_ = platform::display::EventListener::bind(this, &Root::onStageActivate);
    platform::display::EventListener deactivateListener_ =
        platform::display::EventListener::bind(this, &Root::onStageDeactivate);
};

}  // namespace boltreef::game::shell
