#pragma once
#include <memory>
#include <string>

#include "game/location/ProcessorBase.h"

namespace boltreef::physics {
class ContactListener;
}
namespace boltreef::game::location {
class Tag;
}

namespace boltreef::game::location::elements::waypoints {

// A collectible: a static, all-sensor body with a looping picture, taken when the nut touches it.
// What the pick-up shows (label, vanishing clip) is made with it (CollectionParts).
class CollectibleProcessor : public ProcessorBase {
public:
    // Runs the collect action of the collectible whose body is the contact's first.
    using Handler = void (*)(physics::ContactListener&);

    CollectibleProcessor(std::string graphic, std::string animation, std::string hiding, const Tag& tag, Handler handler)
        : graphic_(std::move(graphic)), animation_(std::move(animation)), hiding_(std::move(hiding)), tag_(tag),
          handler_(handler) {
        sortOrder = SortOrders::DYNAMIC;
    }

    void process(pugi::xml_node item) override;
    void finalize() override;

    // The handler of a collectible kind: runs Action(the collectible) unless it is already gone.
    template <class Action>
    static void collect(physics::ContactListener& contact) {
        if (std::shared_ptr<ActorEntity> collectible = collectibleOf(contact)) Action(std::move(collectible)).execute();
    }
    // The live actor of the contact's first body, or none.
    static std::shared_ptr<ActorEntity> collectibleOf(physics::ContactListener& contact);

private:
    std::string graphic_;
    std::string animation_;
    std::string hiding_;
    const Tag& tag_;
    Handler handler_;
};

}  // namespace boltreef::game::location::elements::waypoints
