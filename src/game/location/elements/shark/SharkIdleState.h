#pragma once
#include "game/location/ActorState.h"
#include "game/location/elements/shark/ISharkState.h"
#include "game/location/walkthrough/ICanBeActivated.h"

namespace boltreef::game::location::elements::shark {

// A waiting shark: a recorded tap, or any solid body hitting it, launches it.
class SharkIdleState : public ActorState, public ISharkState, public walkthrough::ICanBeActivated {
public:
    std::string_view className() const override { return "SharkIdleState"; }

    void processContact(const std::optional<common::geometry::Vector2>& point) override;
    void activate() override;
    bool activated() const { return activated_; }

protected:
    void onInitialize() override;

private:
    void onTap();

    bool activated_ = false;
};

}  // namespace boltreef::game::location::elements::shark
