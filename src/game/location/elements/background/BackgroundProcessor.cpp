#include "game/location/elements/background/BackgroundProcessor.h"

#include <string>

#include "engine/cache/BitmapUtil.h"
#include "engine/rendering/BitmapClipRenderer.h"
#include "engine/rendering/BitmapSpriteRenderer.h"
#include "engine/rendering/RandomAnimations.h"
#include "engine/scene/VectorLayer.h"
#include "game/data/GameplayConfig.h"
#include "game/data/LevelModel.h"
#include "game/location/GameLocation.h"
#include "game/location/LocationTemplates.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Stage.h"

namespace boltreef::game::location::elements::background {

using platform::display::DisplayContainer;
using platform::display::DisplayObject;

void BackgroundProcessor::process(pugi::xml_node item) {
    GameLocation& level = location();
    const std::string id = item.attribute("id").value();
    const std::string graphic = GRAPHIC_PREFIX + id.substr(std::string_view("back").size());
    if (!LocationTemplates::exists(graphic)) {
        logger_.error(level.levelModel->where(item) + ": no sea floor is drawn for background \"" + id + "\"");
        return;
    }
    auto back = LocationTemplates::instantiate(graphic);
    std::vector<std::shared_ptr<DisplayObject>> parts = back->children();
    back->removeChildren();

    auto animations = std::make_shared<engine::rendering::RandomAnimations>(gameplayConfig().backAnimationsPeriod);
    level.engine->addComponent(animations);

    auto still = std::make_shared<DisplayContainer>();
    std::size_t next = 0;
    while (next < parts.size() && !LocationTemplates::isAnimated(*parts[next])) still->addChild(parts[next++]);
    const platform::display::Rectangle stage{0, 0, platform::display::Stage::WIDTH, platform::display::Stage::HEIGHT};
    level.backLayer->content()->addChild(engine::cache::BitmapUtil::convertToBitmap(*still, stage, false, 0));

    for (; next < parts.size(); ++next) {
        const std::shared_ptr<DisplayObject>& part = parts[next];
        if (LocationTemplates::isAnimated(*part)) {
            auto clip = engine::rendering::BitmapClipRenderer::captureClip(part);
            clip->setLayer(level.backLayer);
            level.engine->addComponent(clip);
            animations->addItem(clip);
        } else {
            auto picture = engine::rendering::BitmapSpriteRenderer::captureSprite(*part);
            picture->setLayer(level.backLayer);
            level.stillPictures.push_back(std::move(picture));
        }
    }
}

}  // namespace boltreef::game::location::elements::background
