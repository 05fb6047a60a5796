#pragma once

namespace boltreef::game::location::commands {

// What a level's outcome opens over the running level. The shell installs its result dialogs
// (LocationCommandBase::installOutcomeDialogs); a level run without a shell has none, and the
// outcome then only records its result.
class IOutcomeDialogs {
public:
    virtual ~IOutcomeDialogs() = default;
    virtual void showLevelComplete() = 0;
    // After the last level of the game, instead of the level-complete dialog.
    virtual void showGameComplete() = 0;
    virtual void showLevelFail() = 0;
};

}  // namespace boltreef::game::location::commands
