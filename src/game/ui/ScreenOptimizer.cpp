/*
 * Walks the direct children of a container and decides for each whether to cache it, silence its
 * pointer input or look inside it. Buttons are handled by their state pictures, unnamed containers
 * by whether something in them animates, and the rest is cached whole. The two test methods only
 * read the resulting flags and dim what matches.
 */
#include "game/ui/ScreenOptimizer.h"

#include <string_view>

#include "common/errors/ContractErrors.h"
#include "platform/display/AnimatedClip.h"
#include "platform/display/Button.h"
#include "platform/query/Conditions.h"
#include "platform/query/DisplaySources.h"
#include "platform/utils/DisplayUtil.h"

namespace boltreef::game::ui {

using platform::display::DisplayContainer;
using platform::display::DisplayObject;
using platform::utils::DisplayUtil;

namespace {

// Tells a clip with several frames of its own from a container that merely holds something
// animated; a clip of one frame gives false.
bool isAnimationItself(const DisplayObject& object) {
    auto* clip = dynamic_cast<const platform::display::AnimatedClip*>(&object);
    return clip != nullptr && clip->totalFrames() > 1;
}

}  // namespace

ScreenOptimizer::ScreenOptimizer(std::shared_ptr<DisplayContainer> container) : container_(std::move(container)) {
    if (!container_) throw common::errors::NullPointerError();
}

void ScreenOptimizer::markForCaching(DisplayObject& object) { object.setCacheAsBitmap(true); }

bool ScreenOptimizer::isMarkedForCaching(const DisplayObject& object) { return object.cacheAsBitmap(); }

bool ScreenOptimizer::isUnnamed(const DisplayObject& object) {
    return object.name().empty() || std::string_view(object.name()).starts_with("instance");
}

void ScreenOptimizer::execute() {
    for (const auto& child : platform::query::childrenOf(*container_)) optimize(*child);
}

void ScreenOptimizer::optimize(DisplayObject& object) {
    if (auto* button = dynamic_cast<platform::display::Button*>(&object)) {
        // A state may have no picture, hence the null check. The button itself is not marked, only
        // its still pictures.
        for (auto* picture : {button->upState().get(), button->overState().get(), button->downState().get()}) {
            if (picture != nullptr && !DisplayUtil::hasAnimation(picture)) markForCaching(*picture);
        }
        return;
    }
    auto* container = dynamic_cast<DisplayContainer*>(&object);
    if (container != nullptr && isUnnamed(object)) {
        container->setMouseEnabled(false);
        container->setMouseChildren(false);
        if (!DisplayUtil::hasAnimation(container)) {
            markForCaching(*container);
        } else if (!isAnimationItself(*container)) {
            // Example: an unnamed one-frame container with a still picture and a playing clip is
            // not cached whole; the picture is marked here, and an unnamed clip of several frames
            // only loses its pointer input.
            for (const auto& child : platform::query::childrenOf(*container)) optimize(*child);
        }
        return;
    }
    // Reached by named containers and by objects that are neither button nor container; their
    // pointer settings stay as they were.
    markForCaching(object);
}

void ScreenOptimizer::testCache() {
    for (const auto& item : platform::query::descendantsOf(*container_)) {
        if (isMarkedForCaching(*item)) item->setAlpha(0.15);
    }
}

// Looks at each object's own flags, so an enabled child of a deaf container is not dimmed on its
// own account. The former opacity is not kept.
void ScreenOptimizer::testMouse() {
    for (const auto& item : platform::query::descendantsOf(*container_)) {
        auto* container = dynamic_cast<DisplayContainer*>(item.get());
        const bool deaf = !item->mouseEnabled() || (container != nullptr && !container->mouseChildren());
        if (deaf) item->setAlpha(0.15);
    }
}

}  // namespace boltreef::game::ui
