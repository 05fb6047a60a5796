#pragma once
#include "game/location/ActorState.h"

namespace boltreef::game::location::elements::bolt {

// The bolt with the nut arriving: the screwing animation plays in the bolt's picture's place, then
// the level is completed (or, replaying a walkthrough, the level pauses 4 s later).
class NutOnBoltState : public ActorState {
public:
    static constexpr const char* ANIMATION = "McNutCompleteAnim";
    static constexpr double WALKTHROUGH_PAUSE_DELAY = 4000;  // milliseconds
    // The pause before the result; the level's result follows one tick after the animation.
    static constexpr double COMPLETE_DELAY = 0;

    std::string_view className() const override { return "NutOnBoltState"; }

protected:
    void onInitialize() override;

private:
    void onAnimationComplete();
    void complete();
    void pauseReplay();
};

}  // namespace boltreef::game::location::elements::bolt
