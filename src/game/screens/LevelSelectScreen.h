#pragma once
#include <memory>
#include <vector>

#include "game/screens/AppScreen.h"
#include "game/screens/LevelButton.h"
#include "media/Sounds.h"

namespace boltreef::game::screens {

// The thirty levels: open ones (at least the first four) show their number and the way points
// taken, locked ones take no taps; the medals the player holds are lit, and pointing at a medal
// button tells what it takes. It starts the bitmap cache job in the background.
class LevelSelectScreen : public AppScreen {
public:
    static constexpr const char* TEMPLATE = "McLevelSelectScreen";
    static constexpr const char* MEDAL_BUTTONS[] = {"btnGold", "btnSilver", "btnBronze"};

    explicit LevelSelectScreen(bool withEffect = false) : AppScreen(TEMPLATE), withEffect_(withEffect) {}

    std::optional<std::string_view> music() const override { return media::Sounds::menu; }
    void doBackAction() override;

    const std::vector<std::unique_ptr<LevelButton>>& levelButtons() const { return levelButtons_; }
    // The level number of a "btnLevel..." name: its first run of digits (GameError without one).
    static int levelNumberOf(const std::string& name);

protected:
    void prepare() override;

private:
    void prepareLevelButtons();
    void showMedals();
    void onLevelClick(LevelButton& button);

    bool withEffect_;
    std::vector<std::unique_ptr<LevelButton>> levelButtons_;
    common::events::Callback<LevelButton&> levelClickListener_ =
        common::events::Callback<LevelButton&>::bind(this, &LevelSelectScreen::onLevelClick);
};

}  // namespace boltreef::game::screens
