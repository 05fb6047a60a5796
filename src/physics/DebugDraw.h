#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace boltreef::platform::display {
class DisplayContainer;
class VectorShape;
}  // namespace boltreef::platform::display

namespace boltreef::physics {

class DisplayTreeDrawer;
class PhysicsWorld;

// Lets the engine draw its shapes and joints over the scene, each tick, into a layer that never takes taps.
class DebugDraw : public engine::core::Component {
public:
    static constexpr double LINE_THICKNESS = 0;  // hairline
    static constexpr double LINE_ALPHA = 1;
    static constexpr double FILL_ALPHA = 0.6;

    DebugDraw(std::shared_ptr<PhysicsWorld> world, std::shared_ptr<platform::display::DisplayContainer> container);
    ~DebugDraw() override;

    std::string_view className() const override { return "DebugDraw"; }

    const std::shared_ptr<platform::display::DisplayContainer>& layer() const { return layer_; }
    // Clears the layer and has the engine draw into it.
    void draw();

protected:
    void onInitialize() override;
    void onDispose() override;

private:
    void detach();

    std::shared_ptr<PhysicsWorld> world_;
    std::shared_ptr<platform::display::DisplayContainer> container_;
    std::shared_ptr<platform::display::DisplayContainer> layer_;
    std::unique_ptr<DisplayTreeDrawer> drawer_;
    bool installed_ = false;
};

}  // namespace boltreef::physics
