#pragma once
#include <memory>

#include "engine/core/Entity.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::engine::scene {

// How a running level draws: layers stacked back to front in one root container,
// in the order they are added. Other children (renderers, debug drawing) draw
// wherever their own layer says. The root takes no pointer hits itself.
class VectorScene : public core::Entity {
public:
    // A new root container when none is given.
    explicit VectorScene(std::shared_ptr<platform::display::DisplayContainer> root = nullptr);

    std::string_view className() const override { return "VectorScene"; }

    const std::shared_ptr<platform::display::DisplayContainer>& root() const { return root_; }

    // A layer's container goes on top of the root first.
    void addComponent(ElementPtr element) override;
    // A layer's container leaves the root first.
    void removeComponent(core::ElementBase& element) override;

private:
    std::shared_ptr<platform::display::DisplayContainer> root_;
};

}  // namespace boltreef::engine::scene
