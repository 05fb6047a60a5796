#pragma once
#include "common/geometry/Vector2.h"
#include "game/location/ActorState.h"

namespace boltreef::game::location::elements::bobber {

// Lifts the bobber every tick with a force proportional to its mass, except while it already rises
// fast enough: it bobs up at about 60 pixels per second whatever its size.
class BobberController : public ActorState {
public:
    // Engine units per second (y down): 60 pixels per second upward.
    static constexpr double CUT_OFF_VELOCITY = -2;

    std::string_view className() const override { return "BobberController"; }

    // Whether a bobber moving at `engineVelocityY` gets the lift in this tick.
    static bool lifts(double engineVelocityY) { return engineVelocityY > CUT_OFF_VELOCITY; }

protected:
    void onInitialize() override;

private:
    void step();

    common::geometry::Vector2 force_;
    common::geometry::Vector2 centre_;
};

}  // namespace boltreef::game::location::elements::bobber
