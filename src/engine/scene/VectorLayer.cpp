/*
 * Keeps the renderers in items_ and their pictures in the container in step. items_ follows the
 * order of arrival while the container follows the drawing order, so the same renderer can have
 * different indices in the two.
 */
#include "engine/scene/VectorLayer.h"

#include <algorithm>

#include "common/errors/ContractErrors.h"

namespace boltreef::engine::scene {

using platform::display::DisplayContainer;

VectorLayer::VectorLayer(std::shared_ptr<DisplayContainer> content)
    : content_(content ? std::move(content) : std::make_shared<DisplayContainer>()) {
    // Affects the container alone: mouseChildren is left as it was, so pictures can still take
    // pointer input.
    content_->setMouseEnabled(false);
}

void VectorLayer::addItem(IVectorRenderer& renderer) {
    if (hasItem(renderer)) throw common::errors::ItemAlreadyExistsError();
    const std::shared_ptr<platform::display::DisplayObject>& picture = renderer.content();
    if (!picture) throw common::errors::NullPointerError();
    const int index = renderer.childIndex();
    // With 3 pictures here, 0 to 2 insert at that place, while -1, 3 or more go on top.
    if (index >= 0 && index < content_->numChildren()) {
        content_->addChildAt(picture, index);
    } else {
        content_->addChild(picture);
    }
    // Listed last, so a picture the container refuses with an exception leaves no entry behind.
    items_.push_back(&renderer);
}

void VectorLayer::reserve(std::size_t extra) {
    items_.reserve(items_.size() + extra);
    content_->reserveChildren(static_cast<std::size_t>(content_->numChildren()) + extra);
}

void VectorLayer::removeItem(IVectorRenderer& renderer) {
    auto it = std::find(items_.begin(), items_.end(), &renderer);
    if (it == items_.end()) throw common::errors::ItemNotFoundError();
    items_.erase(it);
    const std::shared_ptr<platform::display::DisplayObject>& picture = renderer.content();
    // A picture that has meanwhile moved to another container stays there; only the entry goes.
    if (picture && picture->parent() == content_.get()) content_->removeChild(picture.get());
}

bool VectorLayer::hasItem(const IVectorRenderer& renderer) const {
    return std::find(items_.begin(), items_.end(), &renderer) != items_.end();
}

}  // namespace boltreef::engine::scene
