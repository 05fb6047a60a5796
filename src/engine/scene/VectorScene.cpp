/*
 * Keeps the root container in step with the component tree: the container of a VectorLayer enters
 * and leaves the root together with its layer. Other elements pass straight to Entity.
 */
#include "engine/scene/VectorScene.h"

#include "engine/scene/VectorLayer.h"

namespace boltreef::engine::scene {

using platform::display::DisplayContainer;

VectorScene::VectorScene(std::shared_ptr<DisplayContainer> root)
    : root_(root ? std::move(root) : std::make_shared<DisplayContainer>()) {
    root_->setMouseEnabled(false);
}

void VectorScene::addComponent(ElementPtr element) {
    auto* layer = dynamic_cast<VectorLayer*>(element.get());
    if (!layer) {
        Entity::addComponent(std::move(element));
        return;
    }
    // A copy of the pointer, since element is moved away below and the catch block still needs the
    // container.
    std::shared_ptr<DisplayContainer> content = layer->content();
    root_->addChild(content);
    try {
        Entity::addComponent(std::move(element));
    } catch (...) {
        // A layer the tree refused must not stay on screen.
        if (content->parent() == root_.get()) root_->removeChild(content.get());
        throw;
    }
}

void VectorScene::removeComponent(core::ElementBase& element) {
    if (auto* layer = dynamic_cast<VectorLayer*>(&element)) {
        const std::shared_ptr<DisplayContainer>& content = layer->content();
        // A layer that belongs to another parent, or whose container sits elsewhere, is not taken
        // off the display. content refers to the layer's own member, so it is used before the
        // element goes to Entity.
        if (element.parent() == this && content->parent() == root_.get()) root_->removeChild(content.get());
    }
    Entity::removeComponent(element);
}

}  // namespace boltreef::engine::scene
