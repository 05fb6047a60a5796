/*
 * Activates an element that a record names by its path. An action made for a live component also
 * keeps a weak reference and the activation interface, while one read from XML starts with the
 * path alone. execute uses the kept target while it lives and otherwise searches the tree again.
 */
#include "game/location/walkthrough/ActivateComponentAction.h"

#include "engine/core/Engine.h"
#include "game/location/GameLocation.h"
#include "game/location/walkthrough/ICanBeActivated.h"

namespace boltreef::game::location::walkthrough {

using common::errors::GameError;

ActivateComponentAction::ActivateComponentAction(engine::core::ElementBase& target)
    : path(target.getPath()), target_(target.weak_from_this()), activatable_(dynamic_cast<ICanBeActivated*>(&target)) {
    if (activatable_ == nullptr) throw GameError(target.toString() + " cannot be activated");
}

void ActivateComponentAction::execute() {
    // The raw interface pointer is valid only while its element lives, so the locked reference is
    // held until activate returns.
    std::shared_ptr<engine::core::ElementBase> target = target_.lock();
    if (!target || target->isDisposed() || activatable_ == nullptr) {
        target = loc().engine->getComponentByPath(path);
        activatable_ = dynamic_cast<ICanBeActivated*>(target.get());
        // Casting a null result gives null, so a missing element and one of the wrong type end in
        // the same error.
        if (activatable_ == nullptr) throw GameError("Target component by path not found: " + path);
        target_ = target;
    }
    activatable_->activate();
}

}  // namespace boltreef::game::location::walkthrough

template <>
const boltreef::common::reflection::ClassInfo<boltreef::game::location::walkthrough::ActivateComponentAction>&
boltreef::common::reflection::classInfo<boltreef::game::location::walkthrough::ActivateComponentAction>() {
    using boltreef::game::location::walkthrough::ActivateComponentAction;
    // Records store TYPE_NAME as the type, not this string.
    static const auto info = ClassInfo<ActivateComponentAction>("project::location::actions::ActivateComponentAction")
                                 .field("path", &ActivateComponentAction::path);
    return info;
}
