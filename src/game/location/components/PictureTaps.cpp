#include "game/location/components/PictureTaps.h"

#include "common/events/EventManager.h"
#include "engine/rendering/SpriteRenderer.h"

namespace boltreef::game::location::components {

void PictureTaps::listen(common::events::EventManager& events, engine::rendering::SpriteRenderer& picture) {
    stop(events);
    picture.sprite()->setMouseEnabled(true);
    events.registerEvent(picture.clickEvent(), onTap_);
    picture_ = std::static_pointer_cast<engine::rendering::SpriteRenderer>(picture.shared_from_this());
}

void PictureTaps::stop(common::events::EventManager& events) {
    // Callers let go of a picture before they replace it, while its sender is still there.
    if (auto picture = picture_.lock()) events.unregisterEvent(picture->clickEvent(), onTap_);
    picture_.reset();
}

}  // namespace boltreef::game::location::components
