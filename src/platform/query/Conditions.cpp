/*
 * Tells clips that can really animate from single-frame ones; a null item fails the cast.
 */
#include "platform/query/Conditions.h"

#include "platform/display/AnimatedClip.h"

namespace boltreef::platform::query {

bool isAnimation(const DisplayItem& item) {
    const auto* clip = dynamic_cast<const display::AnimatedClip*>(item.get());
    return clip != nullptr && clip->totalFrames() > 1;
}

}  // namespace boltreef::platform::query
