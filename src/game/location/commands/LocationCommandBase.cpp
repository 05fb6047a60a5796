/*
 * Gives commands the current level and a single program-wide slot for the outcome dialogs, which
 * starts empty.
 */
#include "game/location/commands/LocationCommandBase.h"

#include "game/location/GameLocation.h"

namespace boltreef::game::location::commands {

namespace {

// A function-local static is made on first use, so installing does not depend on the
// initialization order of other statics.
std::shared_ptr<IOutcomeDialogs>& installed() {
    static std::shared_ptr<IOutcomeDialogs> dialogs;
    return dialogs;
}

}  // namespace

GameLocation& LocationCommandBase::loc() const { return GameLocation::current(); }

void LocationCommandBase::installOutcomeDialogs(std::shared_ptr<IOutcomeDialogs> dialogs) { installed() = std::move(dialogs); }

IOutcomeDialogs* LocationCommandBase::outcomeDialogs() { return installed().get(); }

}  // namespace boltreef::game::location::commands
