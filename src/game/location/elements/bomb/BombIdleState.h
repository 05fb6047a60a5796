#pragma once
#include <memory>

#include "game/location/ActorState.h"

namespace boltreef::game::location::elements::bomb {

class BombActiveState;

// A resting bomb; armed (tagged, so that contacts reach it) a moment after the level starts.
class BombIdleState : public ActorState {
public:
    static constexpr double ARMING_DELAY = 500;  // milliseconds

    std::string_view className() const override { return "BombIdleState"; }

    // The lit state that follows this one: made with the bomb (blast animation and all), so that
    // lighting it makes no new pictures; a new one once it has been handed out.
    std::shared_ptr<BombActiveState> takeActiveState();

protected:
    void onInitialize() override;

private:
    void arm();

    std::shared_ptr<BombActiveState> active_;
};

}  // namespace boltreef::game::location::elements::bomb
