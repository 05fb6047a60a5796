#include "game/location/elements/spider/SpiderProcessor.h"

#include "engine/rendering/BitmapClipRenderer.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/location/LevelAnimations.h"
#include "game/location/elements/spider/SpiderController.h"

namespace boltreef::game::location::elements::spider {

void SpiderProcessor::process(pugi::xml_node item) {
    std::shared_ptr<engine::rendering::BitmapClipRenderer> picture;
    if (startsOn_) {
        picture = location().createAnimation(SpiderController::IDLE_ANIMATION);
        picture->gotoRandomFrame().play();
    } else {
        // The switch animation at rest shows its first frame: the spider off.
        picture = location().createAnimation(SpiderController::SWITCH_ANIMATION);
    }
    auto spider = createEntity(item);
    spider->setRenderer(picture);
    spider->setState(std::make_shared<SpiderController>(startsOn_));
    // The outlines of the bodies it changes between when tapped.
    location().bodyTemplate(SpiderController::BODY_ON);
    location().bodyTemplate(SpiderController::BODY_OFF);
    for (const char* kind : {SpiderController::IDLE_ANIMATION, SpiderController::SWITCH_ANIMATION}) LevelAnimations::ensureRendered(kind);
}

}  // namespace boltreef::game::location::elements::spider
