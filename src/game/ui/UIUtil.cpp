/*
 * Sets pointer, caching, text and opacity flags on single parts of a template, and wires buttons
 * to a sound and a handler. Nothing is stored here: what a button needs later lives in the
 * listeners added to it.
 */
#include "game/ui/UIUtil.h"

#include "game/app/Application.h"
#include "game/ui/ScreenOptimizer.h"
#include "media/Sounds.h"
#include "platform/display/Button.h"

namespace boltreef::game::ui {

using platform::display::DisplayContainer;
using platform::display::DisplayObject;
using platform::display::Event;
using platform::display::EventListener;

namespace {

void noPointerInput(DisplayContainer& container) {
    container.setMouseEnabled(false);
    container.setMouseChildren(false);
}

EventListener guarded(EventListener listener, const std::weak_ptr<const void>& guard) {
    // An empty guard is no guard: a weak pointer that was never set reads as expired.
    std::weak_ptr<const void> none;
    // owner_before compares ownership, not lifetime. A guard never set is equivalent to the empty
    // one, so both tests are false and the listener stays unguarded; a guard whose owner has died
    // still differs, so the listener is guarded and stays silent.
    const bool hasGuard = guard.owner_before(none) || none.owner_before(guard);
    return hasGuard ? listener.guardedBy(guard) : listener;
}

}  // namespace

void UIUtil::optimizeBackground(DisplayContainer& container) {
    noPointerInput(container);
    ScreenOptimizer::markForCaching(container);
}

void UIUtil::optimizeSprite(DisplayContainer& container) {
    noPointerInput(container);
    ScreenOptimizer::markForCaching(container);
}

void UIUtil::initTextField(platform::display::TextField& field, std::optional<std::string> value) {
    field.setMouseEnabled(false);
    // No value leaves the present text alone, whereas an empty string is a value and replaces it.
    if (value) field.setText(std::move(*value));
}

void UIUtil::initButton(DisplayObject& button, Handler handler, std::weak_ptr<const void> guard) {
    // The lambda takes the button, so this picks the other overload instead of calling itself. The
    // wrapper is never empty, so an empty handler has to be caught inside it.
    initButton(
        button, [handler = std::move(handler)](DisplayObject&) { if (handler) handler(); }, std::move(guard));
}

void UIUtil::initButton(DisplayObject& button, ButtonHandler handler, std::weak_ptr<const void> guard) {
    ScreenOptimizer::markForCaching(button);
    button.addEventListener(Event::POINTER_DOWN, guarded(EventListener([](Event&) {
        app::Application::instance().sound().play(media::Sounds::button);
    }), guard));
    // The button is taken from the event instead of being captured, so the listener neither owns
    // it nor keeps a reference to it. The guard covers the press sound above as well as this
    // handler.
    button.addEventListener(Event::CLICK, guarded(EventListener([handler = std::move(handler)](Event& event) {
        if (handler && event.currentTarget() != nullptr) handler(*event.currentTarget());
    }), guard));
}

void UIUtil::setEnabled(DisplayObject& object, bool enabled) {
    object.setMouseEnabled(enabled);
    if (auto* container = dynamic_cast<DisplayContainer*>(&object)) container->setMouseChildren(enabled);
    if (auto* button = dynamic_cast<platform::display::Button*>(&object)) button->setEnabled(enabled);
    // Enabling sets full opacity whatever the object had before, so a part drawn half clear does
    // not get its own value back.
    object.setAlpha(enabled ? 1 : 0.5);
}

}  // namespace boltreef::game::ui
