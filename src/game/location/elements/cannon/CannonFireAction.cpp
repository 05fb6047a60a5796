/*
 * Captures the pose of cannon and shell and the shot's power when it is made, and fires with those
 * numbers when it is run. The cannon's state is held by a weak reference and also named by its
 * path, so an action that has only its fields can still find its target. The reflection table at
 * the end lists the fields by name.
 */
#include "game/location/elements/cannon/CannonFireAction.h"

#include "engine/core/Engine.h"
#include "game/location/GameLocation.h"
#include "game/location/walkthrough/ICannonTarget.h"

namespace boltreef::game::location::elements::cannon {

using common::errors::GameError;
using walkthrough::ICannonTarget;

CannonFireAction::CannonFireAction(engine::core::ElementBase& readyState)
    : path(readyState.getPath()), target_(readyState.weak_from_this()) {
    // ICannonTarget is a separate interface of the state, so it takes a dynamic cast to reach it
    // from ElementBase.
    auto* cannon = dynamic_cast<ICannonTarget*>(&readyState);
    if (cannon == nullptr) throw GameError(readyState.toString() + " is not a cannon");
    const auto cannonAt = cannon->cannonPosition();
    const auto shellAt = cannon->shellPosition();
    cx = cannonAt.x;
    cy = cannonAt.y;
    cr = cannon->cannonRotation();
    tx = shellAt.x;
    ty = shellAt.y;
    tr = cannon->shellAngle();
    power = cannon->currentPower();
}

void CannonFireAction::execute() {
    std::shared_ptr<engine::core::ElementBase> target = target_.lock();
    // A default-made action has no target yet, and a kept one may have been disposed since; both
    // are looked up by path, and the result is kept for the next run.
    if (!target || target->isDisposed()) {
        target = loc().engine->getComponentByPath(path);
        target_ = target;
    }
    auto* cannon = dynamic_cast<ICannonTarget*>(target.get());
    // Casting null gives null, so a path that finds nothing and one that finds something other
    // than a cannon end in the same error.
    if (cannon == nullptr) throw GameError("Target component by path not found: " + path);
    cannon->fire({cx, cy}, cr, {tx, ty}, tr, power);
}

}  // namespace boltreef::game::location::elements::cannon

template <>
const boltreef::common::reflection::ClassInfo<boltreef::game::location::elements::cannon::CannonFireAction>&
boltreef::common::reflection::classInfo<boltreef::game::location::elements::cannon::CannonFireAction>() {
    using boltreef::game::location::elements::cannon::CannonFireAction;
    static const auto info = ClassInfo<CannonFireAction>("project::location::elements::cannon::CannonFireAction")
                                 .field("path", &CannonFireAction::path)
                                 .field("cx", &CannonFireAction::cx)
                                 .field("cy", &CannonFireAction::cy)
                                 .field("cr", &CannonFireAction::cr)
                                 .field("tx", &CannonFireAction::tx)
                                 .field("ty", &CannonFireAction::ty)
                                 .field("tr", &CannonFireAction::tr)
                                 .field("power", &CannonFireAction::power);
    // Built on the first call and shared after that; target_ is not listed, as the path stands in
    // for it.
    return info;
}
