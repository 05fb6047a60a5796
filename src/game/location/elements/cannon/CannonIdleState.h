#pragma once
#include "game/location/ActorState.h"

namespace boltreef::game::location::elements::cannon {

// The cannon waiting for a load: its barrel looks livelier while something is near.
class CannonIdleState : public ActorState {
public:
    static constexpr const char* BODY = "McCannonIdleBody";
    static constexpr const char* NEAR_ZONE = "sh_sensor1";
    static constexpr const char* LOADING_ZONE = "sh_sensor2";
    static constexpr const char* IDLE_ANIMATION = "McCannonIdle";
    static constexpr const char* ACTIVE_ANIMATION = "McCannonActive";

    std::string_view className() const override { return "CannonIdleState"; }

    // A body came into, or left, the near zone.
    void processBeginContact();
    void processEndContact();
    int contactCount() const { return contactCount_; }

protected:
    void onInitialize() override;

private:
    void makeBody();

    int contactCount_ = 0;
};

}  // namespace boltreef::game::location::elements::cannon
