#pragma once
#include <string>

#include "game/location/ProcessorBase.h"

namespace boltreef::game::location::elements::bobber {

// A float that rises through the water and carries what rests on it.
class BobberProcessor : public ProcessorBase {
public:
    explicit BobberProcessor(std::string graphic) : graphic_(std::move(graphic)) { sortOrder = SortOrders::DYNAMIC; }

    void process(pugi::xml_node item) override;

private:
    std::string graphic_;
};

}  // namespace boltreef::game::location::elements::bobber
