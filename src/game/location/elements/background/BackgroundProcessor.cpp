/*
 * Lays the background chosen by a level item into the level's back layer. The pictures come from
 * the shared cache, while the renderers around them are made anew for each level. Animated parts
 * become engine components and are also handed to one RandomAnimations, which plays them; still
 * parts are captured into sprites that the level holds.
 */
#include "game/location/elements/background/BackgroundProcessor.h"

#include "game/location/elements/background/BackgroundPictures.h"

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


void BackgroundProcessor::process(pugi::xml_node item) {
    GameLocation& level = location();
    const std::string id = item.attribute("id").value();
    // The four letters of "back" are cut off, so "back5" leaves "5" and gives "McBack5".
    const std::string graphic = GRAPHIC_PREFIX + id.substr(std::string_view("back").size());
    // Checked first because BackgroundPictures::of needs an existing template. An unknown id is
    // logged and the level goes on without a background.
    if (!LocationTemplates::exists(graphic)) {
        logger_.error(level.levelModel->where(item) + ": no sea floor is drawn for background \"" + id + "\"");
        return;
    }
    const BackgroundPictures& pictures = BackgroundPictures::of(graphic);

    auto animations = std::make_shared<engine::rendering::RandomAnimations>(gameplayConfig().backAnimationsPeriod);
    level.engine->addComponent(animations);
    // Added before the parts, because it holds what lies beneath them.
    level.backLayer->content()->addChild(std::make_shared<platform::display::Bitmap>(pictures.flattened, true));
    for (const BackgroundPictures::Part& part : pictures.parts) {
        if (part.frames) {
            // The frame list is shared with the cache; the renderer, with its own position and
            // playback, belongs to this level.
            auto clip = std::make_shared<engine::rendering::BitmapClipRenderer>(part.frames);
            clip->content()->setPosition(part.x, part.y);
            clip->setLayer(level.backLayer);
            level.engine->addComponent(clip);
            animations->addItem(clip);
        } else {
            auto picture = engine::rendering::BitmapSpriteRenderer::captureSprite(*part.still);
            picture->setLayer(level.backLayer);
            // This renderer is not an engine component, so the level's list is what keeps it.
            level.stillPictures.push_back(std::move(picture));
        }
    }
}

}  // namespace boltreef::game::location::elements::background
