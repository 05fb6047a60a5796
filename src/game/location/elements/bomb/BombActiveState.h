#pragma once
#include <memory>

#include "game/location/ActorState.h"

namespace boltreef::engine::rendering {
class BitmapClipRenderer;
}

namespace boltreef::game::location::elements::bomb {

// A lit bomb: after its fuse it blasts the bodies around it away, shows the blast and is gone.
class BombActiveState : public ActorState {
public:
    static constexpr double DELAY = 200;  // milliseconds of fuse
    static constexpr const char* BLAST_ANIMATION = "McBombAnim";

    // `blast`: the blast animation made already (GameLocation::prepareAnimation), or none to make it
    // when the bomb goes off.
    explicit BombActiveState(std::shared_ptr<engine::rendering::BitmapClipRenderer> blast = nullptr);
    ~BombActiveState() override;

    std::string_view className() const override { return "BombActiveState"; }

protected:
    void onInitialize() override;

private:
    void explode();
    void onBlastComplete();

    std::shared_ptr<engine::rendering::BitmapClipRenderer> blast_;
};

}  // namespace boltreef::game::location::elements::bomb
