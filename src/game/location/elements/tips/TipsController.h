#pragma once
#include <memory>

#include "game/location/LocController.h"

namespace boltreef::platform::display {
class DisplayContainer;
class Event;
}  // namespace boltreef::platform::display
namespace boltreef::engine::rendering {
class DisplayObjectRenderer;
}

namespace boltreef::game::location::elements::tips {

// Holds the renderers of the level's tips, built hidden with the level. When the level starts they
// fade in after a short wait; the player's first press anywhere on the level fades them out for
// good. A replayed walkthrough takes the whole controller away, so no tip shows then.
class TipsController : public LocController {
public:
    static constexpr double SHOW_DELAY = 1000;  // milliseconds
    static constexpr double FADE_IN = 500;
    static constexpr double FADE_OUT = 500;

    // `content`: the level's display container, whose presses hide the tips.
    explicit TipsController(std::shared_ptr<platform::display::DisplayContainer> content);

    std::string_view className() const override { return "TipsController"; }

    // A tip's renderer joins the controller hidden; it shows when the level starts.
    void addTip(std::shared_ptr<engine::rendering::DisplayObjectRenderer> renderer);

protected:
    void onInitialize() override;

private:
    void showTips();
    void onPress(platform::display::Event& event);

    std::shared_ptr<platform::display::DisplayContainer> content_;
};

}  // namespace boltreef::game::location::elements::tips
