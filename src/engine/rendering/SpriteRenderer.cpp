/*
 * Wraps a display container as a renderer and passes its native pointer events on as events of the
 * renderer. The four accessors differ just in the sender and the event type they hand to relay,
 * which connects the two.
 */
#include "engine/rendering/SpriteRenderer.h"

#include "common/errors/ContractErrors.h"
#include "platform/display/Event.h"

namespace boltreef::engine::rendering {

using platform::display::DisplayContainer;
using platform::display::Event;

namespace {
// Runs while the base class is being initialized, so a null container is refused before anything
// is built on it.
std::shared_ptr<DisplayContainer> checked(std::shared_ptr<DisplayContainer> sprite) {
    if (!sprite) throw common::errors::NullPointerError();
    sprite->setMouseEnabled(false);
    sprite->setMouseChildren(false);
    return sprite;
}
}  // namespace

// The base gets a copy of the pointer, because sprite is moved into sprite_ only after the base is
// complete.
SpriteRenderer::SpriteRenderer(std::shared_ptr<DisplayContainer> sprite)
    : DisplayObjectRenderer(checked(sprite)), sprite_(std::move(sprite)) {}

SpriteRenderer::PointerEvent& SpriteRenderer::clickEvent() { return relay(click_, Event::CLICK); }
SpriteRenderer::PointerEvent& SpriteRenderer::pressEvent() { return relay(press_, Event::POINTER_DOWN); }
SpriteRenderer::PointerEvent& SpriteRenderer::mouseOverEvent() { return relay(over_, Event::POINTER_OVER); }
SpriteRenderer::PointerEvent& SpriteRenderer::mouseOutEvent() { return relay(out_, Event::POINTER_OUT); }

SpriteRenderer::PointerEvent& SpriteRenderer::relay(std::unique_ptr<PointerEvent>& sender, const char* type) {
    // Later calls return the same sender and add no listener, so one click is dispatched once.
    if (!sender) {
        // The listener keeps the sender's raw address, which holds because a filled sender is not
        // replaced here.
        sender = std::make_unique<PointerEvent>(*this);
        // The picture may outlive the renderer: the relay ends with the renderer's subscriptions.
        events().registerNativeEvent(*sprite_, type, guard<Event&>([relayed = sender.get()](Event&) { relayed->dispatch(); }));
    }
    return *sender;
}

}  // namespace boltreef::engine::rendering
