#pragma once
#include "game/location/ProcessorBase.h"

namespace boltreef::game::location::elements::spider {

// A fixed obstacle the player switches between two shapes, off and on, by tapping it.
class SpiderProcessor : public ProcessorBase {
public:
    explicit SpiderProcessor(bool startsOn) : startsOn_(startsOn) { sortOrder = SortOrders::DYNAMIC; }

    bool startsOn() const { return startsOn_; }
    void process(pugi::xml_node item) override;

private:
    bool startsOn_;
};

}  // namespace boltreef::game::location::elements::spider
