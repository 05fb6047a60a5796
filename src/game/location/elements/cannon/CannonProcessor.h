#pragma once
#include "game/location/ProcessorBase.h"

namespace boltreef::physics {
class ContactListener;
}

namespace boltreef::game::location::elements::cannon {

// A fixed launcher: a moving body that falls into its barrel is loaded, aimed by the player and shot.
class CannonProcessor : public ProcessorBase {
public:
    static constexpr const char* IDLE_ANIMATION = "McCannonIdle";
    static constexpr const char* FRONT_ANIMATION = "McCannonFront";

    CannonProcessor() { sortOrder = SortOrders::FRONT; }
    void process(pugi::xml_node item) override;
    void finalize() override;

    // Near zone: a body coming or going switches the idle cannon's picture.
    static void onNearBegin(physics::ContactListener& contact);
    static void onNearEnd(physics::ContactListener& contact);
    // Loading zone: the idle cannon loads whatever entered it.
    static void onLoad(physics::ContactListener& contact);
};

}  // namespace boltreef::game::location::elements::cannon
