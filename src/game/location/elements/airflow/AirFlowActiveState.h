#pragma once
#include <memory>

#include "common/geometry/Vector2.h"
#include "game/location/ActorState.h"

namespace boltreef::physics {
class PhysicsBody;
}

namespace boltreef::game::location::elements::airflow {

// A blowing vent: a sensor zone joins the vent, and every body inside it is pushed away from the
// vent's centre, harder the nearer it is (a force named after this state, one per begun contact).
class AirFlowActiveState : public ActorState {
public:
    using Vector2 = common::geometry::Vector2;

    static constexpr double MIN_FORCE = 70;
    static constexpr double MAX_FORCE = 1200;
    static constexpr double MAX_DISTANCE = 200;  // pixels from the centre where the push fades out
    static constexpr const char* ANIMATION = "McAirFlowAnim";
    static constexpr const char* SENSOR_GRAPHIC = "McAirFlowSensor";

    std::string_view className() const override { return "AirFlowActiveState"; }

    const Vector2& flowCenter() const { return flowCenter_; }
    const std::shared_ptr<physics::PhysicsBody>& sensor() const { return sensor_; }

    void onBodyEnter(physics::PhysicsBody& body);
    void onBodyExit(physics::PhysicsBody& body);

protected:
    void onInitialize() override;

private:
    Vector2 flowCenter_;
    std::shared_ptr<physics::PhysicsBody> sensor_;
};

}  // namespace boltreef::game::location::elements::airflow
