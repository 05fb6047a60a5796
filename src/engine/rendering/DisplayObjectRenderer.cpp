/*
 * Copies position, rotation and size components onto one display object, and manages that object's
 * layer and child index. Each setter renders at once; later changes inside a component show at the
 * next render, which setRenderOnFrame can run every tick. The renderer holds its layer by shared
 * pointer and leaves it on disposal or destruction, whichever comes first.
 */
#include "engine/rendering/DisplayObjectRenderer.h"

#include "common/errors/ContractErrors.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::engine::rendering {

using platform::display::DisplayObject;

DisplayObjectRenderer::DisplayObjectRenderer(std::shared_ptr<DisplayObject> content) : content_(std::move(content)) {
    // The other methods use content_ unchecked and rely on this.
    if (!content_) throw common::errors::NullPointerError();
}

DisplayObjectRenderer::~DisplayObjectRenderer() { leaveLayer(); }

void DisplayObjectRenderer::render() {
    // A component that is not set leaves that property of the content as it is.
    if (position_) content_->setPosition(position_->x, position_->y);
    if (rotation_) content_->setRotation(rotation_->degrees());
    if (size_) {
        content_->setWidth(size_->width);
        content_->setHeight(size_->height);
    }
}

DisplayObjectRenderer& DisplayObjectRenderer::setPosition(std::shared_ptr<components::Position> position) {
    position_ = std::move(position);
    render();
    return *this;
}

DisplayObjectRenderer& DisplayObjectRenderer::setRotation(std::shared_ptr<components::Rotation> rotation) {
    rotation_ = std::move(rotation);
    render();
    return *this;
}

DisplayObjectRenderer& DisplayObjectRenderer::setSize(std::shared_ptr<components::Size> size) {
    size_ = std::move(size);
    render();
    return *this;
}

DisplayObjectRenderer& DisplayObjectRenderer::setRenderOnFrame(bool value) {
    // Keeps a repeated call from adding a second frame listener.
    if (value == renderOnFrame_) return *this;
    if (value) {
        addFrameListener(bind(&DisplayObjectRenderer::render));
        renderOnFrame_ = true;
        render();
    } else {
        renderOnFrame_ = false;
        removeProcessor(bind(&DisplayObjectRenderer::render));
    }
    return *this;
}

DisplayObjectRenderer& DisplayObjectRenderer::setLayer(std::shared_ptr<scene::VectorLayer> layer) {
    leaveLayer();
    if (layer) {
        layer->addItem(*this);
        // Stored only once addItem has returned, so if that throws the renderer counts as having
        // no layer.
        layer_ = std::move(layer);
    }
    return *this;
}

void DisplayObjectRenderer::leaveLayer() {
    if (!layer_) return;
    // layer_ is emptied before the layer is told, so a nested call returns at once, while old
    // keeps the layer alive.
    std::shared_ptr<scene::VectorLayer> old = std::move(layer_);
    if (old->hasItem(*this)) old->removeItem(*this);
}

int DisplayObjectRenderer::childIndex() const {
    if (auto* container = content_->parent()) return container->getChildIndex(content_.get());
    return preferredIndex_;
}

void DisplayObjectRenderer::setChildIndex(int index) {
    // Remembered even while the content has a parent, since childIndex falls back on it once there
    // is none.
    preferredIndex_ = index;
    if (auto* container = content_->parent()) container->setChildIndex(content_.get(), index);
}

platform::display::Rectangle DisplayObjectRenderer::getBounds(const DisplayObject* container) const {
    return content_->getBounds(container ? container : content_->parent());
}

void DisplayObjectRenderer::onDispose() {
    leaveLayer();
    renderOnFrame_ = false;  // the frame listener ends with the component
    Component::onDispose();
}

}  // namespace boltreef::engine::rendering
