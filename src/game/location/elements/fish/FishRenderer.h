#pragma once
#include <memory>

#include "engine/rendering/BitmapClipRenderer.h"
#include "game/location/components/ClipSpeedController.h"

namespace boltreef::game::location::elements::fish {

// A fish's picture: follows the fish every tick and beats its tail as fast as the fish swims. The
// frames are the fish with its tail ("backPaddle") at each step of the beat, prerendered once, so a
// school costs a few bitmaps a tick.
class FishRenderer : public engine::rendering::BitmapClipRenderer {
public:
    static constexpr const char* GRAPHIC = "McFish1";

    explicit FishRenderer(std::shared_ptr<const engine::cache::BitmapFrameList> frames);

    std::string_view className() const override { return "FishRenderer"; }

    components::ClipSpeedController& tail() { return tail_; }

protected:
    void onInitialize() override;

private:
    void beat();

    components::ClipSpeedController tail_{this};
};

}  // namespace boltreef::game::location::elements::fish
