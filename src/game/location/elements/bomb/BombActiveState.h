#pragma once
#include "game/location/ActorState.h"

namespace boltreef::game::location::elements::bomb {

// A lit bomb: after its fuse it blasts the bodies around it away, shows the blast and is gone.
class BombActiveState : public ActorState {
public:
    static constexpr double DELAY = 200;  // milliseconds of fuse
    static constexpr const char* BLAST_ANIMATION = "McBombAnim";

    std::string_view className() const override { return "BombActiveState"; }

protected:
    void onInitialize() override;

private:
    void explode();
    void onBlastComplete();
};

}  // namespace boltreef::game::location::elements::bomb
