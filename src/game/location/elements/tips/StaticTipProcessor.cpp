/*
 * Turns a level item into one picture held by the level's tips controller. The constructor fills a
 * map from item id to picture name, and process looks the item's id up there before it builds,
 * places and names a renderer. The controller hides the renderer on joining, so nothing shows yet.
 */
#include "game/location/elements/tips/StaticTipProcessor.h"

#include "engine/rendering/BitmapSpriteRenderer.h"
#include "game/location/GameLocation.h"
#include "game/location/elements/tips/TipsController.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::location::elements::tips {

StaticTipProcessor::StaticTipProcessor() {
    graphics_.emplace("McArrow", "McArrow");
    for (int n = 1; n <= TIP_COUNT; ++n) {
        const std::string name = "McStaticTip" + std::to_string(n);
        graphics_.emplace(name, name);
    }
}

void StaticTipProcessor::process(pugi::xml_node item) {
    const auto graphic = graphics_.find(item.attribute("id").value());
    // An id outside the map costs only this item: it is logged and the controller gets nothing.
    if (graphic == graphics_.end()) {
        logger_.error("No tip is drawn for", item.attribute("id").value(), "- item", entityName(item), "is left out");
        return;
    }
    auto picture = createTemplate(graphic->second, item);
    auto renderer = createRenderer(*picture);
    renderer->setPosition(createPosition(item));
    renderer->setRotation(createRotation(item));
    renderer->setName(COMPONENT_NAME);
    location().tips->addTip(renderer);
}

}  // namespace boltreef::game::location::elements::tips
