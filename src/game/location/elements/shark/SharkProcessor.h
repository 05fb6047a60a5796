#pragma once
#include "game/location/ProcessorBase.h"

namespace boltreef::physics {
class ContactListener;
}

namespace boltreef::game::location::elements::shark {

// A shark hanging still until it is tapped or hit; then it shoots forward like a torpedo.
class SharkProcessor : public ProcessorBase {
public:
    static constexpr const char* GRAPHIC = "McShark";
    static constexpr const char* IDLE_ANIMATION = "McSharkIdle";

    SharkProcessor() { sortOrder = SortOrders::FRONT; }
    void process(pugi::xml_node item) override;
    void finalize() override;

    // A solid touch reaches the shark's state, and the other body's too when that is a shark as well.
    static void onSharkTouched(physics::ContactListener& contact);
};

}  // namespace boltreef::game::location::elements::shark
