#include "game/location/elements/bubble/OutOfBoundsBubbleWithNutRemover.h"

#include "common/errors/ContractErrors.h"
#include "game/location/ActorEntity.h"
#include "platform/display/Stage.h"

namespace boltreef::game::location::elements::bubble {

using platform::display::Stage;

OutOfBoundsBubbleWithNutRemover::OutOfBoundsBubbleWithNutRemover()
    : bounds_{0, 0, static_cast<double>(Stage::WIDTH), static_cast<double>(Stage::HEIGHT)} {}

OutOfBoundsBubbleWithNutRemover::~OutOfBoundsBubbleWithNutRemover() = default;

OutOfBoundsBubbleWithNutRemover::OutOfBoundsEvent& OutOfBoundsBubbleWithNutRemover::outOfBoundsEventEvent() {
    if (!outOfBoundsEvent_) outOfBoundsEvent_ = std::make_unique<OutOfBoundsEvent>(*this);
    return *outOfBoundsEvent_;
}

void OutOfBoundsBubbleWithNutRemover::onInitialize() {
    Component::onInitialize();
    entity_ = dynamic_cast<ActorEntity*>(parent());
    if (entity_ == nullptr) throw common::errors::GameError("OutOfBoundsBubbleWithNutRemover needs an actor as its parent");
    addTimer(CHECK_PERIOD, bind(&OutOfBoundsBubbleWithNutRemover::check));
}

void OutOfBoundsBubbleWithNutRemover::check() {
    const auto& position = entity_->position();
    if (!position) return;
    const bool inside = position->x >= bounds_.x && position->x < bounds_.x + bounds_.width && position->y >= bounds_.y &&
                        position->y < bounds_.y + bounds_.height;
    if (inside) return;
    // The event outlives the removal: this component holds it until the dispatch is over.
    auto self = shared_from_this();
    entity_->removeSelf();
    if (outOfBoundsEvent_) outOfBoundsEvent_->dispatch();
}

}  // namespace boltreef::game::location::elements::bubble
