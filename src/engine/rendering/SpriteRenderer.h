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
    ~SpriteRenderer() override;

    std::string_view className() const override { return "SpriteRenderer"; }

    const std::shared_ptr<platform::display::DisplayContainer>& sprite() const { return sprite_; }

    PointerEvent& clickEvent();
    PointerEvent& pressEvent();
    PointerEvent& mouseOverEvent();
    PointerEvent& mouseOutEvent();

protected:
    void onDispose() override;

private:
    // One sender and the picture listener that feeds it.
    struct Relay {
        std::unique_ptr<PointerEvent> sender;
        platform::display::EventListener listener;
    };
    PointerEvent& relay(Relay& relay, const char* type);
    void unsubscribe();

    std::shared_ptr<platform::display::DisplayContainer> sprite_;
    Relay click_;
    Relay press_;
    Relay over_;
    Relay out_;
};

}  // namespace boltreef::engine::rendering
