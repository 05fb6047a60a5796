#pragma once
#include <memory>

#include "common/events/EventSender.h"
#include "game/screens/AppScreen.h"
#include "media/Sounds.h"

namespace boltreef::game::location {
class GameLocation;
}
namespace boltreef::game::dialogs {
class LoadingDialog;
}

namespace boltreef::game::screens {

// The running level behind its buttons (back, restart, the switches) and its name. The level is
// built when the screen arrives, once the level animations are in the bitmap cache (a loading
// dialog shows until then), and disposed when the screen goes. R restarts; Backspace goes back
// to the level select screen.
class LocationScreen : public AppScreen {
public:
    static constexpr const char* TEMPLATE = "McLocationScreen";

    // PLAYER: the player plays. WALKTHROUGH: the level's stored walkthrough plays it to its end,
    // which counts as the player's win; taps on the level do nothing meanwhile.
    enum class Play { PLAYER, WALKTHROUGH };

    explicit LocationScreen(Play play = Play::PLAYER) : AppScreen(TEMPLATE), play_(play) {}
    ~LocationScreen() override;

    std::optional<std::string_view> music() const override { return media::Sounds::game_back; }
    void doBackAction() override;

    using ReadyEvent = common::events::EventSender<LocationScreen>;
    // Sent when the level has been built and started.
    ReadyEvent& readyEvent() { return readyEvent_; }
    // The level this screen runs, or nullptr while it waits.
    location::GameLocation* location() const { return location_; }

protected:
    void prepare() override;
    void onAdd() override;
    void onRemove() override;
    void onKeyPress(const platform::display::KeyEvent& event) override;

private:
    void createLocation();
    void waitForCache();
    void onCacheReady();

    Play play_;
    location::GameLocation* location_ = nullptr;
    std::shared_ptr<dialogs::LoadingDialog> loading_;
    // What was on screen when the level was asked for: it covers this screen, still, behind the
    // loading dialog until the level is there.
    std::shared_ptr<platform::display::DisplayObject> waitingPicture_;
    ReadyEvent readyEvent_{*this};
    common::events::Callback<> cacheListener_ = common::events::Callback<>::bind(this, &LocationScreen::onCacheReady);
};

}  // namespace boltreef::game::screens
