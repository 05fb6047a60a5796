#pragma once
#include "game/location/ActorState.h"

namespace boltreef::game::location::elements::bomb {

// A resting bomb; armed (tagged, so that contacts reach it) a moment after the level starts.
class BombIdleState : public ActorState {
public:
    static constexpr double ARMING_DELAY = 500;  // milliseconds

    std::string_view className() const override { return "BombIdleState"; }

protected:
    void onInitialize() override;

private:
    void arm();
};

}  // namespace boltreef::game::location::elements::bomb
