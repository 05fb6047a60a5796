#pragma once
#include "game/location/ProcessorBase.h"

namespace boltreef::physics {
class ContactListener;
}

namespace boltreef::game::location::elements::bomb {

// A fixed charge that goes off shortly after a moving body touches it (once armed).
class BombProcessor : public ProcessorBase {
public:
    static constexpr const char* GRAPHIC = "McBomb";
    static constexpr const char* IDLE_ANIMATION = "McBombIdleAnim";

    BombProcessor() { sortOrder = SortOrders::DYNAMIC; }
    void process(pugi::xml_node item) override;
    void finalize() override;

    // An armed bomb touched: a moving body lights its fuse; it reacts to nothing more.
    static void onBombTouched(physics::ContactListener& contact);
};

}  // namespace boltreef::game::location::elements::bomb
