/*
 * Creates display trees by name from the shared symbol library, and walks such trees recursively
 * to stop their animations or to find out whether they have any.
 */
#include "game/location/LocationTemplates.h"

#include "common/errors/ContractErrors.h"
#include "platform/display/AnimatedClip.h"
#include "platform/display/DisplayContainer.h"
#include "platform/symbols/SymbolLibrary.h"

namespace boltreef::game::location {

using platform::display::AnimatedClip;
using platform::display::DisplayContainer;
using platform::display::DisplayObject;

std::shared_ptr<DisplayContainer> LocationTemplates::instantiate(const std::string& name) {
    auto object = platform::symbols::SymbolLibrary::instance().create(name);
    auto container = std::dynamic_pointer_cast<DisplayContainer>(object);
    if (!container) throw common::errors::GameError("Template is not a container: " + name);
    // A name the library already gave is kept; only an unnamed container takes the template's
    // name.
    if (container->name().empty()) container->setName(name);
    return container;
}

bool LocationTemplates::exists(const std::string& name) { return platform::symbols::SymbolLibrary::instance().has(name); }

void LocationTemplates::stopAll(DisplayObject& object) {
    if (auto* clip = dynamic_cast<AnimatedClip*>(&object)) {
        clip->stop();
        // Timeline instances off the current frame are not children now, but may show later.
        for (int id = 0; id < clip->instanceCount(); ++id) {
            // Instances that are children right now are left to the container pass below, so they
            // are not visited twice.
            if (auto instance = clip->instance(id); instance && instance->parent() != clip) stopAll(*instance);
        }
    }
    if (auto* container = dynamic_cast<DisplayContainer*>(&object)) {
        for (const auto& child : container->children()) stopAll(*child);
    }
}

// Searches depth first and ends at the first hit. A clip of a single frame does not count by
// itself, but its children are still searched.
bool LocationTemplates::isAnimated(const DisplayObject& object) {
    if (auto* clip = dynamic_cast<const AnimatedClip*>(&object); clip != nullptr && clip->totalFrames() > 1) return true;
    if (auto* container = dynamic_cast<const DisplayContainer*>(&object)) {
        for (const auto& child : container->children()) {
            if (isAnimated(*child)) return true;
        }
    }
    return false;
}

}  // namespace boltreef::game::location
