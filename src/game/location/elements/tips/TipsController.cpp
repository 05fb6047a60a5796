/*
 * Fades a group of renderers in at the start and removes them after a press. The component's own
 * children are the list of tips, so there is no second list to keep in step. Initialization
 * subscribes to presses and runs showTips once, so a tip added later stays hidden.
 */
#include "game/location/elements/tips/TipsController.h"

#include "engine/rendering/DisplayObjectRenderer.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Event.h"

namespace boltreef::game::location::elements::tips {

using engine::rendering::DisplayObjectRenderer;

TipsController::TipsController(std::shared_ptr<platform::display::DisplayContainer> content) : content_(std::move(content)) {}

void TipsController::addTip(std::shared_ptr<DisplayObjectRenderer> renderer) {
    renderer->setVisible(false);
    addComponent(std::move(renderer));
}

void TipsController::onInitialize() {
    LocController::onInitialize();
    // Without a content container the tips still fade in, but no press is heard to remove them.
    if (content_) events().registerNativeEvent(*content_, platform::display::Event::POINTER_DOWN, bind(&TipsController::onPress));
    showTips();
}

void TipsController::showTips() {
    for (auto* child = firstChild(); child != nullptr; child = child->nextSibling()) {
        auto* renderer = dynamic_cast<DisplayObjectRenderer*>(child);
        if (renderer == nullptr) continue;
        renderer->setVisible(true);
        // Visible but fully transparent, so nothing is seen during the wait; the fade starts at
        // 1000 ms and ends at 1500 ms.
        renderer->content()->setAlpha(0);
        tween(renderer->content(), SHOW_DELAY).tween(FADE_IN).to("alpha", 1);
    }
}

void TipsController::onPress(platform::display::Event&) {
    for (auto* child = firstChild(); child != nullptr; child = child->nextSibling()) {
        auto* renderer = dynamic_cast<DisplayObjectRenderer*>(child);
        if (renderer == nullptr) continue;
        // This fade takes over from the fade-in or an earlier fade-out, so each tip goes once.
        std::weak_ptr<DisplayObjectRenderer> tip(std::shared_ptr<DisplayObjectRenderer>(renderer->shared_from_this(), renderer));
        // Removal waits for the end of the fade, which also leaves the sibling links intact while
        // the loop walks them. The callback holds the tip weakly and checks its parent, since the
        // tip may be gone or moved by then.
        tween(renderer->content(), FADE_OUT).to("alpha", 0).onComplete(guard([this, tip] {
            if (auto held = tip.lock(); held && held->parent() == this) removeComponent(*held);
        }));
    }
}

}  // namespace boltreef::game::location::elements::tips
