#include "engine/rendering/SpriteRenderer.h"

#include "common/errors/ContractErrors.h"
#include "platform/display/Event.h"

namespace boltreef::engine::rendering {

using platform::display::DisplayContainer;
using platform::display::Event;

namespace {
std::shared_ptr<DisplayContainer> checked(std::shared_ptr<DisplayContainer> sprite) {
    if (!sprite) throw common::errors::NullPointerError();
    sprite->setMouseEnabled(false);
    sprite->setMouseChildren(false);
    return sprite;
}
}  // namespace

SpriteRenderer::SpriteRenderer(std::shared_ptr<DisplayContainer> sprite)
    : DisplayObjectRenderer(checked(sprite)), sprite_(std::move(sprite)) {}

SpriteRenderer::~SpriteRenderer() { unsubscribe(); }

SpriteRenderer::PointerEvent& SpriteRenderer::clickEvent() { return relay(click_, Event::CLICK); }
SpriteRenderer::PointerEvent& SpriteRenderer::pressEvent() { return relay(press_, Event::POINTER_DOWN); }
SpriteRenderer::PointerEvent& SpriteRenderer::mouseOverEvent() { return relay(over_, Event::POINTER_OVER); }
SpriteRenderer::PointerEvent& SpriteRenderer::mouseOutEvent() { return relay(out_, Event::POINTER_OUT); }

SpriteRenderer::PointerEvent& SpriteRenderer::relay(Relay& relay, const char* type) {
    if (!relay.sender) {
        relay.sender = std::make_unique<PointerEvent>(*this);
        PointerEvent* sender = relay.sender.get();
        relay.listener = platform::display::EventListener([sender](Event&) { sender->dispatch(); });
        sprite_->addEventListener(type, relay.listener);
    }
    return *relay.sender;
}

void SpriteRenderer::unsubscribe() {
    const std::pair<Relay*, const char*> relays[] = {
        {&click_, Event::CLICK}, {&press_, Event::POINTER_DOWN}, {&over_, Event::POINTER_OVER}, {&out_, Event::POINTER_OUT}};
    for (auto [relay, type] : relays) {
        if (!relay->listener) continue;
        sprite_->removeEventListener(type, relay->listener);
        relay->listener = {};
    }
}

void SpriteRenderer::onDispose() {
    // The picture may outlive the renderer: its listeners must not.
    unsubscribe();
    DisplayObjectRenderer::onDispose();
}

}  // namespace boltreef::engine::rendering
