#pragma once
#include <memory>

namespace boltreef::game::data {
class LevelModel;
}

namespace boltreef::game::shell {

// The one place where screens change: every button, key and dialog that takes the player
// elsewhere calls one of these. Each makes the new screen, then lets the window system put it
// in the old one's place.
class Navigation {
public:
    Navigation() = delete;

    static void gotoMainMenu();
    static void gotoOurLevels();
    // The level select screen, opening with the circle-in effect.
    static void gotoOurLevelsWithEffect();
    // Level `levelNum` of the game's sequence.
    static void playOurLevel(int levelNum);
    // Level `levelNum` of the game's sequence playing its stored walkthrough: the solution, to watch.
    static void playOurLevelWalkthrough(int levelNum);
    static void playUserLevel(std::shared_ptr<data::LevelModel> levelModel);
    // The current level again, from its start.
    static void restartLevel();
    // From a level of the game's sequence back to the level select screen; from any other, nothing.
    static void returnFromGame();
    static void returnFromEditor();

private:
    static void gotoGame();
};

}  // namespace boltreef::game::shell
