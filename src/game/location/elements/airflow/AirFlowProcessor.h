#pragma once
#include "game/location/ProcessorBase.h"

namespace boltreef::physics {
class ContactListener;
}

namespace boltreef::game::location::elements::airflow {

// A vent (McAirFlow items): a static body that starts blowing when tapped or touched.
class AirFlowProcessor : public ProcessorBase {
public:
    static constexpr const char* GRAPHIC = "McAirFlow";
    static constexpr const char* IDLE_ANIMATION = "McAirFlowIdle";

    // The item keeps its place in the document's order.
    AirFlowProcessor() = default;
    void process(pugi::xml_node item) override;
    void finalize() override;

    static void onVentTouched(physics::ContactListener& contact);
    static void onZoneEntered(physics::ContactListener& contact);
    static void onZoneLeft(physics::ContactListener& contact);
};

}  // namespace boltreef::game::location::elements::airflow
