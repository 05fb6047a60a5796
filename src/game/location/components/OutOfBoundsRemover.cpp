/*
 * Polls on a timer whether the actor's picture still overlaps a rectangle; once it does not, the
 * actor is removed and then listeners are told. The event sender is made on demand, so a remover
 * without listeners dispatches nothing.
 */
#include "game/location/components/OutOfBoundsRemover.h"

#include "common/errors/ContractErrors.h"
#include "engine/rendering/SpriteRenderer.h"
#include "game/location/ActorEntity.h"
#include "platform/display/Stage.h"

namespace boltreef::game::location::components {

using platform::display::Stage;

// The rectangle starts one HEIGHT above the stage and is two high: a HEIGHT of 600 would cover y
// from -600 to 600.
OutOfBoundsRemover::OutOfBoundsRemover()
    : bounds_{0, -static_cast<double>(Stage::HEIGHT), static_cast<double>(Stage::WIDTH), 2.0 * Stage::HEIGHT} {}

OutOfBoundsRemover::~OutOfBoundsRemover() = default;

OutOfBoundsRemover::OutOfBoundsEvent& OutOfBoundsRemover::outOfBoundsEventEvent() {
    if (!outOfBoundsEvent_) outOfBoundsEvent_ = std::make_unique<OutOfBoundsEvent>(*this);
    return *outOfBoundsEvent_;
}

void OutOfBoundsRemover::onInitialize() {
    Component::onInitialize();
    actor_ = dynamic_cast<ActorEntity*>(parent());
    // Failing here lets the later checks use actor_ without testing it for null.
    if (actor_ == nullptr) throw common::errors::GameError("OutOfBoundsRemover needs an actor as its parent");
    addTimer(CHECK_PERIOD, bind(&OutOfBoundsRemover::check));
}

bool OutOfBoundsRemover::isOutOfBounds() const {
    // An actor without a renderer counts as inside, so it stays until it has a picture to judge.
    const auto& renderer = actor_->renderer();
    // Touching the area's edge with no overlap counts as out.
    return renderer && !renderer->getBounds().intersects(bounds_);
}

void OutOfBoundsRemover::check() {
    if (!isOutOfBounds()) return;
    actor_->removeSelf();
    if (outOfBoundsEvent_) outOfBoundsEvent_->dispatch();
}

}  // namespace boltreef::game::location::components
