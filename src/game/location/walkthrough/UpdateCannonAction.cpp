/*
 * Records a cannon's aiming point in whole numbers and sets it again when executed. The actions
 * share one static cache of the last path and its element, filled by the constructor and refreshed
 * by execute, so a run of aiming actions for one cannon does not search the tree each time.
 */
#include "game/location/walkthrough/UpdateCannonAction.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "game/location/GameLocation.h"
#include "game/location/walkthrough/ICannonTarget.h"

namespace boltreef::game::location::walkthrough {

using common::errors::GameError;

// Static because the recorder and the player execute actions read back from XML, which carry a
// path but no target of their own. The weak reference does not keep an old cannon alive.
std::string UpdateCannonAction::lastPath_;
std::weak_ptr<engine::core::ElementBase> UpdateCannonAction::lastTarget_;

namespace {

ICannonTarget& cannonOf(engine::core::ElementBase& state) {
    auto* cannon = dynamic_cast<ICannonTarget*>(&state);
    if (cannon == nullptr) throw GameError(state.toString() + " is not a cannon");
    return *cannon;
}

}  // namespace

UpdateCannonAction::UpdateCannonAction(engine::core::ElementBase& readyState) : path(readyState.getPath()) {
    const auto aim = cannonOf(readyState).mousePos();
    // The fraction is dropped toward zero: 612.9 is kept as 612, -3.7 as -3.
    x = static_cast<int>(std::trunc(aim.x));
    y = static_cast<int>(std::trunc(aim.y));
    lastPath_ = path;
    lastTarget_ = readyState.weak_from_this();
}

void UpdateCannonAction::execute() {
    std::shared_ptr<engine::core::ElementBase> target = lastTarget_.lock();
    // The path is compared too, since a living cached element may belong to another cannon's
    // action.
    if (path != lastPath_ || !target || target->isDisposed()) {
        lastPath_ = path;
        target = loc().engine->getComponentByPath(path);
        // A failed search stores an empty reference, so the next action with this path searches
        // again.
        lastTarget_ = target;
    }
    // Tested ahead of cannonOf so that a missing element and one that is no cannon both report the
    // path.
    if (!target || dynamic_cast<ICannonTarget*>(target.get()) == nullptr) {
        throw GameError("Target component by path not found: " + path);
    }
    cannonOf(*target).setMousePos({static_cast<double>(x), static_cast<double>(y)});
}

}  // namespace boltreef::game::location::walkthrough

template <>
const boltreef::common::reflection::ClassInfo<boltreef::game::location::walkthrough::UpdateCannonAction>&
boltreef::common::reflection::classInfo<boltreef::game::location::walkthrough::UpdateCannonAction>() {
    using boltreef::game::location::walkthrough::UpdateCannonAction;
    // Just these three fields make up the record; the static cache stays out of it.
    static const auto info = ClassInfo<UpdateCannonAction>("project::location::actions::UpdateCannonAction")
                                 .field("path", &UpdateCannonAction::path)
                                 .field("x", &UpdateCannonAction::x)
                                 .field("y", &UpdateCannonAction::y);
    return info;
}
