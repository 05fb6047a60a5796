/*
 * Assembles a tube from a level item: an entity with a tiled flow renderer, a sensor body and the
 * state that drives touching bodies. The item's size, or the picture's own where none is given,
 * decides how many tiles are laid and how far they are stretched. The body is built from a
 * separate template picture, which is not the one drawn.
 */
#include "game/location/elements/tube/TubeProcessor.h"

#include <cmath>

#include "engine/cache/BitmapCache.h"
#include "game/data/LevelModel.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/location/LevelAnimations.h"
#include "game/location/LocationTemplates.h"
#include "game/location/Tag.h"
#include "game/location/elements/tube/TubeActiveState.h"
#include "game/location/elements/tube/TubeFlowRenderer.h"
#include "physics/PhysicsBody.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::location::elements::tube {

void TubeProcessor::process(pugi::xml_node item) {
    auto tube = createEntity(item);
    auto graphic = createTemplate(GRAPHIC, item);
    // Measured only for the fallback size, on a plain copy instead of the picture made for this
    // item.
    const auto plain = LocationTemplates::instantiate(GRAPHIC);
    const auto natural = plain->getChildAt(0)->getBounds(plain.get());
    const auto& model = *location().levelModel;
    const double width = model.optionalRealAttribute(item, "w").value_or(natural.width);
    const double height = model.optionalRealAttribute(item, "h").value_or(natural.height);
    // Holds position and size only; the item's rotation is not part of it.
    const platform::display::Rectangle rectangle{tube->position()->x, tube->position()->y, width, height};

    const auto tile = LocationTemplates::instantiate(FLOW_ANIMATION)->getBounds(nullptr);
    // Comes before framesOf below, which takes the rendered frames from the cache.
    LevelAnimations::ensureRendered(FLOW_ANIMATION);
    // A tube narrower than one tile shows no current.
    const int columns = tile.width > 0 ? static_cast<int>(std::floor(width / tile.width)) : 0;
    // Only whole tiles are laid along the tube: a width of 250 with tiles of 60 gives 4 columns
    // and leaves 10 bare. Across it the tile is stretched: a height of 90 over 60 gives a scale of
    // 1.5.
    auto flow = std::make_shared<TubeFlowRenderer>(engine::cache::BitmapCache::framesOf(FLOW_ANIMATION), columns, tile.width,
                                                   tile.height > 0 ? height / tile.height : 1);
    flow->setLayer(location().backLayer);
    flow->play();
    tube->setRenderer(flow);

    auto body = createBody(*graphic, nullptr, item);
    // Must be the tag TubeActiveState listens for, or the tube's contacts never reach its state.
    body->setShapeTag(Tag::TUBE_SENSOR);
    tube->setBody(body);
    tube->setState(std::make_shared<TubeActiveState>(rectangle));
}

}  // namespace boltreef::game::location::elements::tube
