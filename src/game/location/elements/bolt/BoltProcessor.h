#pragma once
#include "game/location/ProcessorBase.h"

namespace boltreef::physics {
class ContactListener;
}

namespace boltreef::game::location::elements::bolt {

// The goal: a static bolt whose shape "sh_nut_sensor" catches the nut. Any bolt of a level wins.
class BoltProcessor : public ProcessorBase {
public:
    static constexpr const char* GRAPHIC = "McBolt";
    static constexpr const char* SENSOR_SHAPE = "sh_nut_sensor";

    BoltProcessor() { sortOrder = SortOrders::DYNAMIC; }
    void process(pugi::xml_node item) override;

    // The nut (or what carries it) touched a bolt's sensor: the nut goes, the bolt screws it on.
    static void onPlayerInBasket(physics::ContactListener& contact);

private:
    void registerWinHandler();
};

}  // namespace boltreef::game::location::elements::bolt
