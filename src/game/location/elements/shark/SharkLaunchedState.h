#pragma once
#include "game/location/ActorState.h"
#include "game/location/elements/shark/ISharkState.h"

namespace boltreef::game::location::elements::shark {

// A shark shooting forward the way it faces, until its first impact or until it has slowed down.
class SharkLaunchedState : public ActorState, public ISharkState {
public:
    static constexpr const char* FLY_PICTURE = "McSharkFly";
    static constexpr const char* HIDING_ANIMATION = "McSharkHiding";
    static constexpr const char* BANG_ANIMATION = "McContactBang";
    static constexpr double STALL_SPEED = 600;  // pixels per second: slowing below it counts as an impact
    static constexpr double STUN_DELAY = 10;    // milliseconds: the next tick

    std::string_view className() const override { return "SharkLaunchedState"; }

    void processContact(const std::optional<common::geometry::Vector2>& point) override;
    bool contacted() const { return contacted_; }

protected:
    void onInitialize() override;

private:
    void launch();
    void checkSpeed();
    void flyOut();

    bool contacted_ = false;
    bool wasFast_ = false;
};

}  // namespace boltreef::game::location::elements::shark
