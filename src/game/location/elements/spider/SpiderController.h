#pragma once
#include "game/location/ActorState.h"
#include "game/location/components/PictureTaps.h"
#include "game/location/walkthrough/ICanBeActivated.h"

namespace boltreef::game::location::elements::spider {

// Switches the spider between its two shapes. A tap is recorded; the recorded activation swaps the
// body at once and plays the switch; taps are ignored until the switch has played.
class SpiderController : public ActorState, public walkthrough::ICanBeActivated {
public:
    static constexpr const char* BODY_ON = "McSpiderOn";
    static constexpr const char* BODY_OFF = "McSpiderOff";
    static constexpr const char* IDLE_ANIMATION = "McSpiderIdle";
    static constexpr const char* SWITCH_ANIMATION = "McSpiderAnim";

    explicit SpiderController(bool on) : on_(on) {}

    std::string_view className() const override { return "SpiderController"; }

    bool isOn() const { return on_; }
    void activate() override;
    // A new body of the present shape, replacing the old one.
    void updateBody();

protected:
    void onInitialize() override;

private:
    void enableTaps();
    void onTap();
    void onSwitchedOn();

    bool on_;
    components::PictureTaps taps_{bind(&SpiderController::onTap)};
};

}  // namespace boltreef::game::location::elements::spider
