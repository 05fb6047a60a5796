#pragma once
#include <string>

#include "game/location/ActorState.h"

namespace boltreef::game::location::components {

// The last state of a vanishing actor: its body goes at once, the vanishing animation plays once
// in its picture's place, then the actor removes itself.
class EntityRemover : public ActorState {
public:
    explicit EntityRemover(std::string graphic) : graphic_(std::move(graphic)) {}

    std::string_view className() const override { return "EntityRemover"; }

    const std::string& graphic() const { return graphic_; }

protected:
    void onInitialize() override;

private:
    void onAnimationComplete();

    std::string graphic_;
};

}  // namespace boltreef::game::location::components
