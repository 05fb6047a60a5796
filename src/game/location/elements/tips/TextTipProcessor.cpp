/*
 * Makes a text box from a level item and hands its renderer to the tips controller. The item's
 * attributes are applied to the box first, and the renderer is made from the finished picture. The
 * box object itself lives only for this call.
 */
#include "game/location/elements/tips/TextTipProcessor.h"

#include "engine/rendering/BitmapSpriteRenderer.h"
#include "game/data/LevelModel.h"
#include "game/location/GameLocation.h"
#include "game/location/elements/tips/TextTip.h"
#include "game/location/elements/tips/TipsController.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::location::elements::tips {

void TextTipProcessor::process(pugi::xml_node item) {
    TextTip tip;
    const data::LevelModel& level = *location().levelModel;
    // Each side is optional by itself: without w or h, that side keeps the size it has in the
    // picture.
    if (auto width = level.optionalRealAttribute(item, "w")) tip.setWidth(*width);
    if (auto height = level.optionalRealAttribute(item, "h")) tip.setHeight(*height);
    tip.setText(item.attribute("text").value());
    auto renderer = createRenderer(*tip.picture());
    renderer->setPosition(createPosition(item));
    renderer->setRotation(createRotation(item));
    location().tips->addTip(renderer);
}

}  // namespace boltreef::game::location::elements::tips
