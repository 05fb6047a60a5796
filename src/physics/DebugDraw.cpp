/*
 * Shows the engine's debug drawing in the display tree. The constructor builds a layer with one
 * canvas that ignores the mouse; initialization puts the layer into the container, hands the
 * drawer to the engine world and registers a frame listener that clears and redraws. The engine
 * holds only a raw pointer to the drawer, so detach has to unset it while both still exist.
 */
#include "physics/DebugDraw.h"

#include <box2d/b2_world.h>

#include "common/errors/ContractErrors.h"
#include "physics/DisplayTreeDrawer.h"
#include "physics/PhysicsWorld.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/VectorShape.h"

namespace boltreef::physics {

DebugDraw::DebugDraw(std::shared_ptr<PhysicsWorld> world, std::shared_ptr<platform::display::DisplayContainer> container)
    : world_(std::move(world)),
      container_(std::move(container)),
      layer_(std::make_shared<platform::display::DisplayContainer>()) {
    if (!world_ || !container_) throw common::errors::NullPointerError();
    layer_->setName("debugDraw");
    layer_->setMouseEnabled(false);
    layer_->setMouseChildren(false);
    auto canvas = std::make_shared<platform::display::VectorShape>();
    canvas->setMouseEnabled(false);
    layer_->addChild(canvas);
    drawer_ = std::make_unique<DisplayTreeDrawer>(std::move(canvas));
}

DebugDraw::~DebugDraw() { detach(); }

void DebugDraw::onInitialize() {
    Component::onInitialize();
    container_->addChild(layer_);
    drawer_->clear();
    drawer_->drawScale = world_->worldScale();
    drawer_->lineThickness = LINE_THICKNESS;
    drawer_->lineAlpha = LINE_ALPHA;
    drawer_->fillAlpha = FILL_ALPHA;
    // Shapes and joints; no bounding boxes, centres of mass or broad-phase pairs.
    drawer_->SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit);
    world_->boxWorld().SetDebugDraw(drawer_.get());
    installed_ = true;
    addFrameListener(bind(&DebugDraw::draw));
}

void DebugDraw::draw() {
    if (!installed_) return;
    drawer_->clear();
    world_->boxWorld().DebugDraw();
}

void DebugDraw::detach() {
    // Disposal and then the destructor both come here; the flag makes the second call do nothing,
    // as it does when initialization never ran.
    if (!installed_) return;
    world_->boxWorld().SetDebugDraw(nullptr);
    // The layer is taken out only if it still hangs in this container.
    if (layer_->parent() == container_.get()) container_->removeChild(layer_);
    installed_ = false;
}

void DebugDraw::onDispose() {
    detach();
    Component::onDispose();
}

}  // namespace boltreef::physics
