#pragma once
#include <memory>
#include <string>

#include "game/location/ActorState.h"
#include "game/location/walkthrough/ICanBeActivated.h"

namespace boltreef::game::location::components {
class EntityRemover;
}

namespace boltreef::game::location::elements::disobject {

// A vanishing block waiting for its tap. A press does not act at once: it is recorded, and the
// recorded activation (next tick, or in a replay) makes the block vanish.
class DisObjectIdleState : public ActorState, public walkthrough::ICanBeActivated {
public:
    explicit DisObjectIdleState(std::string hidingGraphic) : hiding_(std::move(hidingGraphic)) {}

    std::string_view className() const override { return "DisObjectIdleState"; }

    // The block's body goes at once, its hiding animation plays, then it is gone.
    void activate() override;

protected:
    void onInitialize() override;

private:
    void onPress();

    std::string hiding_;
    // Made with the block, so that the tap makes no new pictures.
    std::shared_ptr<components::EntityRemover> remover_;
};

}  // namespace boltreef::game::location::elements::disobject
