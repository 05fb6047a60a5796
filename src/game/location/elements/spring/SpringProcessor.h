#pragma once
#include "game/location/ProcessorBase.h"

namespace boltreef::physics {
class ContactListener;
class PhysicsBody;
}  // namespace boltreef::physics

namespace boltreef::game::location::elements::spring {

// A fixed spring: whatever solid touches its sensor leaves along the spring's axis at a speed
// set by its mass, and the spring bounces.
class SpringProcessor : public ProcessorBase {
public:
    static constexpr const char* GRAPHIC = "McSpring";
    static constexpr const char* SENSOR_SHAPE = "sh_sensor";
    static constexpr const char* IDLE_ANIMATION = "McSpringAnim";
    static constexpr const char* BOUNCE_ANIMATION = "McSpringE";
    static constexpr double REL_POWER_MIN = 250;  // pixels per second
    static constexpr double REL_POWER_MAX = 500;

    SpringProcessor() { sortOrder = SortOrders::DYNAMIC; }
    void process(pugi::xml_node item) override;
    void finalize() override;

    static void onSpringTouched(physics::ContactListener& contact);
    // Sets the body's speed along the spring's "up" (its rotation - pi/2) to springPower / mass,
    // held to [REL_POWER_MIN, REL_POWER_MAX]; its speed across that axis stays.
    static void throwBody(double springRotation, double springPower, physics::PhysicsBody& body);

private:
    static void bounce(ActorEntity& spring);
};

}  // namespace boltreef::game::location::elements::spring
