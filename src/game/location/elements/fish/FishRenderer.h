#pragma once
#include <memory>

#include "engine/rendering/SpriteRenderer.h"
#include "game/location/components/ClipSpeedController.h"
#include "game/location/elements/fish/TailClip.h"

namespace boltreef::game::location::elements::fish {

// A fish's picture: follows the fish every tick and beats its tail ("backPaddle") as fast as the
// fish swims.
class FishRenderer : public engine::rendering::SpriteRenderer {
public:
    static constexpr const char* TAIL = "backPaddle";

    explicit FishRenderer(std::shared_ptr<platform::display::DisplayContainer> picture);

    std::string_view className() const override { return "FishRenderer"; }

    // None when the picture has no tail.
    components::ClipSpeedController* tail() const { return tailSpeed_.get(); }

protected:
    void onInitialize() override;

private:
    void beat();

    std::unique_ptr<TailClip> tail_;
    std::unique_ptr<components::ClipSpeedController> tailSpeed_;
};

}  // namespace boltreef::game::location::elements::fish
