#pragma once
#include <string>

#include "game/location/ProcessorBase.h"

namespace boltreef::game::location::elements::disobject {

// Blocks (and a ball) the player taps away: a looping picture that takes presses, over a body of the
// disappear material; the ball kind falls and rolls.
class DisObjectProcessor : public ProcessorBase {
public:
    DisObjectProcessor(std::string graphic, std::string animation, std::string hiding)
        : graphic_(std::move(graphic)), animation_(std::move(animation)), hiding_(std::move(hiding)) {
        sortOrder = SortOrders::DYNAMIC;
    }

    // Its objects move under physics (and leave with the play area).
    DisObjectProcessor& setDynamic() {
        dynamic_ = true;
        return *this;
    }
    bool isDynamic() const { return dynamic_; }

    void process(pugi::xml_node item) override;

private:
    std::string graphic_;
    std::string animation_;
    std::string hiding_;
    bool dynamic_ = false;
};

}  // namespace boltreef::game::location::elements::disobject
