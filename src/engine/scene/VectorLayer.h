#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/IVectorRenderer.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::engine::scene {

// One plane of a scene: a container of pictures and the renderers that put them
// there, in the order they came. The container itself takes no pointer hits.
class VectorLayer : public core::Component {
public:
    // A new container when none is given.
    explicit VectorLayer(std::shared_ptr<platform::display::DisplayContainer> content = nullptr);

    std::string_view className() const override { return "VectorLayer"; }

    const std::shared_ptr<platform::display::DisplayContainer>& content() const { return content_; }

    // The picture goes to the renderer's child index when that is a place among the
    // pictures already here, on top otherwise. An item added twice: ItemAlreadyExistsError.
    void addItem(IVectorRenderer& renderer);
    // Room for `extra` more pictures than the layer shows now: pictures that join in play
    // (points labels, blasts) then allocate nothing.
    void reserve(std::size_t extra);
    // Not an item: ItemNotFoundError.
    void removeItem(IVectorRenderer& renderer);
    bool hasItem(const IVectorRenderer& renderer) const;
    const std::vector<IVectorRenderer*>& items() const { return items_; }

private:
    std::shared_ptr<platform::display::DisplayContainer> content_;
    // Not owned: a renderer leaves its layer when it is disposed or destroyed.
    std::vector<IVectorRenderer*> items_;
};

}  // namespace boltreef::engine::scene
