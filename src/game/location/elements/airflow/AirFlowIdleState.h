#pragma once
#include "game/location/ActorState.h"
#include "game/location/walkthrough/ICanBeActivated.h"

namespace boltreef::game::location::elements::airflow {

// A vent at rest. A tap (recorded) or anything touching the vent switches it on; it starts blowing
// in the tick after, however many taps and touches came together.
class AirFlowIdleState : public ActorState, public walkthrough::ICanBeActivated {
public:
    std::string_view className() const override { return "AirFlowIdleState"; }

    bool activated() const { return activated_; }
    // A body touched the vent.
    void processContact();
    void activate() override;

protected:
    void onInitialize() override;

private:
    void onClick();
    void startBlowing();

    bool activated_ = false;
};

}  // namespace boltreef::game::location::elements::airflow
