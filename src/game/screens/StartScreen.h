#pragma once
#include "game/screens/AppScreen.h"
#include "media/Sounds.h"

namespace boltreef::game::screens {

// The first screen: the game's title, Play, the sound and music switches and the link buttons.
class StartScreen : public AppScreen {
public:
    static constexpr const char* TEMPLATE = "McStartScreen";

    StartScreen() : AppScreen(TEMPLATE) {}
    std::optional<std::string_view> music() const override { return media::Sounds::menu; }

protected:
    void prepare() override;
};

}  // namespace boltreef::game::screens
