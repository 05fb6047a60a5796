#pragma once
#include <memory>
#include <string>

#include "game/location/ActorState.h"

namespace boltreef::engine::rendering {
class BitmapClipRenderer;
}

namespace boltreef::game::location::components {

// The last state of a vanishing actor: its body goes at once, the vanishing animation plays once
// in its picture's place, then the actor removes itself.
class EntityRemover : public ActorState {
public:
    explicit EntityRemover(std::string graphic) : graphic_(std::move(graphic)) {}
    // A remover of the running level made now, animation and all, for an actor that vanishes later:
    // the moment it vanishes then makes no new pictures.
    static std::shared_ptr<EntityRemover> prepare(const std::string& graphic);
    // With the vanishing animation made already (GameLocation::prepareAnimation); see prepare.
    EntityRemover(std::string graphic, std::shared_ptr<engine::rendering::BitmapClipRenderer> animation);

    std::string_view className() const override { return "EntityRemover"; }

    const std::string& graphic() const { return graphic_; }

protected:
    void onInitialize() override;

private:
    void listenToAnimation();
    void onAnimationComplete();

    std::string graphic_;
    std::shared_ptr<engine::rendering::BitmapClipRenderer> animation_;
};

}  // namespace boltreef::game::location::components
