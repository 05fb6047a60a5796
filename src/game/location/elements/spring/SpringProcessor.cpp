/*
 * Builds springs and throws the solid bodies that touch them. process() gives the body's sensor
 * shape a tag of its own, and finalize() ties that tag to onSpringTouched(), which plays a sound,
 * throws the body and starts the bounce. The spring keeps one clip throughout: bounce() puts the
 * bounce frames in, and the clip's completion callback puts the idle frames back.
 */
#include "game/location/elements/spring/SpringProcessor.h"

#include <box2d/b2_fixture.h>
#include <cmath>
#include <numbers>

#include "common/geometry/MathUtil.h"
#include "common/geometry/Vector2.h"
#include "engine/cache/BitmapCache.h"
#include "engine/rendering/BitmapClipRenderer.h"
#include "game/app/Application.h"
#include "game/data/GameplayConfig.h"
#include "game/data/Materials.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/location/LevelAnimations.h"
#include "game/location/Tag.h"
#include "media/Sounds.h"
#include "physics/ContactListener.h"
#include "physics/PhysicsBody.h"
#include "physics/PhysicsWorld.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::location::elements::spring {

using common::geometry::Vector2;

void SpringProcessor::process(pugi::xml_node item) {
    auto graphic = createTemplate(GRAPHIC, item);
    auto spring = createEntity(item);
    auto body = createBody(*graphic, &materials().player, item);
    // Both settings go to the sensor shape alone, so a touch on another shape of this body does
    // not set off the spring.
    body->setAsSensor(true, physics::ShapeTag(SENSOR_SHAPE));
    body->setShapeTag(Tag::SPRING, physics::ShapeTag(SENSOR_SHAPE));
    spring->setBody(body);
    auto picture = location().createAnimation(IDLE_ANIMATION);
    // The bounce and the rest are two frame lists of this one picture, so a bounce makes nothing
    // new. The listener is the picture's own and goes with it.
    LevelAnimations::ensureRendered(BOUNCE_ANIMATION);
    // The callback holds a plain pointer, because a shared one would let the clip own itself
    // through its listener and never be freed. The idle frames are taken now, before a bounce can
    // replace them.
    engine::rendering::BitmapClipRenderer* clip = picture.get();
    picture->onPlayComplete(common::events::Callback<>([clip, idle = picture->frames()] {
        clip->setFrames(idle);
        clip->play();
    }));
    picture->play();
    spring->setRenderer(picture);
}

void SpringProcessor::finalize() {
    world().getContactListener(Tag::SPRING)->onBeginContact(common::events::Callback<physics::ContactListener&>(&onSpringTouched));
}

void SpringProcessor::onSpringTouched(physics::ContactListener& contact) {
    // Sensors of other elements (collectibles, other springs) pass through.
    if (contact.fixtureB() == nullptr || contact.fixtureB()->IsSensor() || contact.bodyB() == nullptr) return;
    auto* spring = dynamic_cast<ActorEntity*>(contact.bodyA()->parent());
    if (spring == nullptr || spring->isDisposed()) return;
    app::Application& app = app::Application::instance();
    app.sound().playRandom(media::Sounds::SPRING);
    throwBody(spring->rotation() ? spring->rotation()->value : 0, app.data().gameplayConfig().springPower, *contact.bodyB());
    bounce(*spring);
}

// Brings the body's speed along the spring's axis to a set value and leaves its motion across the
// axis alone. With mass 2, a wanted speed of 10 and a present speed of -4 along the axis, the
// impulse is 2 * (10 + 4) = 28. A body already faster than wanted is slowed down.
void SpringProcessor::throwBody(double springRotation, double springPower, physics::PhysicsBody& body) {
    const double mass = body.mass();
    // Box2D gives static bodies a mass of zero; this keeps them out of the division below. The
    // negated form turns NaN away too.
    if (!(mass > 0)) return;
    // Twice the mass gives half the speed, until one of the two limits holds it.
    const double speed = common::geometry::MathUtil::claimRange(springPower / mass, REL_POWER_MIN, REL_POWER_MAX);
    // With y growing downwards, rotation 0 gives the axis (0, -1), straight up, and a quarter turn
    // gives (1, 0), to the right.
    const double up = springRotation - std::numbers::pi / 2;
    const Vector2 axis(std::cos(up), std::sin(up));
    const Vector2& velocity = body.linearVelocity();
    const double along = velocity.x * axis.x + velocity.y * axis.y;
    const double change = mass * (speed - along);
    body.applyImpulse(Vector2(axis.x * change, axis.y * change), body.getWorldCenter());
}

void SpringProcessor::bounce(ActorEntity& spring) {
    auto* clip = dynamic_cast<engine::rendering::BitmapClipRenderer*>(spring.renderer().get());
    if (clip == nullptr) return;
    clip->setFrames(engine::cache::BitmapCache::framesOf(BOUNCE_ANIMATION));  // from its first frame, also mid-bounce
    clip->playForward();
}

}  // namespace boltreef::game::location::elements::spring
