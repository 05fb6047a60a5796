#include "game/location/elements/shark/SharkLaunchedState.h"

#include "engine/rendering/BitmapClipRenderer.h"
#include "engine/rendering/BitmapSpriteRenderer.h"
#include "game/data/GameplayConfig.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/location/LocationTemplates.h"
#include "game/location/elements/shark/SharkFlyOutState.h"
#include "media/Sounds.h"
#include "physics/PhysicsBody.h"
#include "physics/PhysicsWorld.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::location::elements::shark {

using common::geometry::Vector2;

void SharkLaunchedState::onInitialize() {
    ActorState::onInitialize();
    app().sound().play(media::Sounds::shark);
    ActorEntity& shark = entity();
    shark.setDynamic(true);
    auto picture = LocationTemplates::instantiate(FLY_PICTURE);
    LocationTemplates::stopAll(*picture);
    shark.setRenderer(engine::rendering::BitmapSpriteRenderer::captureSprite(*picture));
    // A shark hit by a body is launched inside the world's step, where the body is not dynamic yet:
    // the push waits for the step's end, after the change of type.
    world().runWhenUnlocked(guard([this] { launch(); }));
    addFrameListener(bind(&SharkLaunchedState::checkSpeed));
}

void SharkLaunchedState::launch() {
    const auto& body = entity().body();
    if (!body || body->boxBody() == nullptr) return;
    body->setFixedRotation(true);
    body->setBullet(true);
    const double forward = entity().flipped() ? -1 : 1;
    const Vector2 impulse = body->toWorldVector(Vector2(forward * gameplayConfig().rocketPower, 0));
    body->applyImpulse(impulse, body->getWorldCenter());
}

void SharkLaunchedState::checkSpeed() {
    const auto& body = entity().body();
    if (!body) return;
    // Only a shark that flew fast can slow down: one launched slower (a heavy outline) flies until it hits.
    if (body->linearVelocityMod() >= STALL_SPEED) {
        wasFast_ = true;
    } else if (wasFast_) {
        processContact(std::nullopt);
    }
}

void SharkLaunchedState::processContact(const std::optional<Vector2>& point) {
    if (contacted_) return;
    contacted_ = true;
    removeProcessor(bind(&SharkLaunchedState::checkSpeed));
    GameLocation& level = loc();
    auto stunned = level.createAnimation(HIDING_ANIMATION);
    stunned->play();
    entity().setRenderer(stunned);
    addDelayedCall(STUN_DELAY, bind(&SharkLaunchedState::flyOut));
    if (point) {
        auto bang = level.createAnimation(BANG_ANIMATION);
        bang->setPosition(std::make_shared<engine::components::Position>(point->x, point->y));
        bang->removeOnComplete();
        bang->playForward();
        level.engine->addComponent(bang);
    }
}

void SharkLaunchedState::flyOut() { entity().setState(std::make_shared<SharkFlyOutState>()); }

}  // namespace boltreef::game::location::elements::shark
