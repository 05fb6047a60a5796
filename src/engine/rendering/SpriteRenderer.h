#pragma once
#include <memory>

#include "common/events/EventSender.h"
#include "engine/rendering/DisplayObjectRenderer.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::engine::rendering {

// A renderer of a display container. The container and its children take no
// pointer input until the owner turns it on; the pointer events below reach the
// renderer's own senders, made (and subscribed) on first access.
class SpriteRenderer : public DisplayObjectRenderer {
public:
    using PointerEvent = common::events::EventSender<SpriteRenderer>;

    explicit SpriteRenderer(std::shared_ptr<platform::display::DisplayContainer> sprite);

    std::string_view className() const override { return "SpriteRenderer"; }

    const std::shared_ptr<platform::display::DisplayContainer>& sprite() const { return sprite_; }

    PointerEvent& clickEvent();
    PointerEvent& pressEvent();
    PointerEvent& mouseOverEvent();
    PointerEvent& mouseOutEvent();

private:
    // The sender, made on first access together with the picture listener that feeds it.
    PointerEvent& relay(std::unique_ptr<PointerEvent>& sender, const char* type);

    std::shared_ptr<platform::display::DisplayContainer> sprite_;
    std::unique_ptr<PointerEvent> click_;
    std::unique_ptr<PointerEvent> press_;
    std::unique_ptr<PointerEvent> over_;
    std::unique_ptr<PointerEvent> out_;
};

}  // namespace boltreef::engine::rendering
