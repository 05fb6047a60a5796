/*
 * Carries the shark from its launch to its first impact. onInitialize() notes the bodies already
 * touching it, makes it dynamic and queues the push; after that checkSpeed() runs each frame. An
 * impact reaches processContact() with a point when it comes from a contact, and without one when
 * checkSpeed() finds a stall. Either way the shark is stunned once and then handed to the fly-out
 * state.
 */
#include "game/location/elements/shark/SharkLaunchedState.h"

#include <algorithm>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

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

namespace {

// A contact of the shark's body that touches something solid (not a zone).
bool touchesSolid(const b2ContactEdge& edge) {
    const b2Contact& contact = *edge.contact;
    return contact.IsTouching() && !contact.GetFixtureA()->IsSensor() && !contact.GetFixtureB()->IsSensor();
}

}  // namespace

void SharkLaunchedState::onInitialize() {
    ActorState::onInitialize();
    app().sound().play(media::Sounds::shark);
    ActorEntity& shark = entity();
    rememberLaunchers();  // before the type change drops the contacts
    shark.setDynamic(true);
    auto picture = LocationTemplates::instantiate(FLY_PICTURE);
    LocationTemplates::stopAll(*picture);
    shark.setRenderer(engine::rendering::BitmapSpriteRenderer::captureSprite(*picture));
    // A shark hit by a body is launched inside the world's step, where the body is not dynamic yet:
    // the push waits for the step's end, after the change of type.
    world().runWhenUnlocked(guard([this] { launch(); }));
    // The push has to come before the first check: a shark still at rest is below STALL_SPEED and
    // would count as stopped.
    addFrameListener(bind(&SharkLaunchedState::checkSpeed));
}

void SharkLaunchedState::launch() {
    const auto& body = entity().body();
    if (!body || body->boxBody() == nullptr) return;
    body->setFixedRotation(true);
    body->setBullet(true);
    const double forward = entity().flipped() ? -1 : 1;
    // The push lies along the body's own x axis, so a rotated shark flies the way it points and a
    // flipped one the opposite way. Applied at the centre of mass, it adds no spin.
    const Vector2 impulse = body->toWorldVector(Vector2(forward * gameplayConfig().rocketPower, 0));
    body->applyImpulse(impulse, body->getWorldCenter());
}

void SharkLaunchedState::rememberLaunchers() {
    const auto& body = entity().body();
    if (!body || body->boxBody() == nullptr) return;
    for (const b2ContactEdge* edge = body->boxBody()->GetContactList(); edge != nullptr; edge = edge->next) {
        // Box2D also lists contacts of shapes whose bounding boxes merely overlap, hence the test
        // for a real touch. A body touching with two fixtures is noted twice, which does not
        // affect the later searches.
        if (touchesSolid(*edge)) launchers_.push_back(edge->other);
    }
}

// Once a launcher has come apart from the shark it is dropped, so a later hit by the same body
// counts as an impact.
void SharkLaunchedState::forgetLaunchersLeftBehind() {
    if (launchers_.empty()) return;
    // The body is not tested here; checkSpeed() has done so before the call.
    const b2Body* shark = entity().body()->boxBody();
    const auto stillTouching = [shark](const b2Body* launcher) {
        for (const b2ContactEdge* edge = shark->GetContactList(); edge != nullptr; edge = edge->next) {
            if (edge->other == launcher && touchesSolid(*edge)) return true;
        }
        return false;
    };
    launchers_.erase(std::remove_if(launchers_.begin(), launchers_.end(),
                                    [&](const b2Body* launcher) { return !stillTouching(launcher); }),
                     launchers_.end());
}

// True when launchers are remembered and no other solid body touches the shark. If it set off
// resting on a block and then meets a wall, the wall is not in the list, so the result is false
// and the contact counts.
bool SharkLaunchedState::onlyLaunchersTouch() const {
    const auto& body = entity().body();
    if (launchers_.empty() || !body || body->boxBody() == nullptr) return false;
    for (const b2ContactEdge* edge = body->boxBody()->GetContactList(); edge != nullptr; edge = edge->next) {
        if (touchesSolid(*edge) && std::find(launchers_.begin(), launchers_.end(), edge->other) == launchers_.end())
            return false;
    }
    return true;
}

void SharkLaunchedState::checkSpeed() {
    const auto& body = entity().body();
    if (!body || body->boxBody() == nullptr) return;
    forgetLaunchersLeftBehind();
    // A shark that has lost its speed (brushed along something, or pushed back) is as good as stopped.
    if (body->linearVelocityMod() < STALL_SPEED) processContact(std::nullopt);
}

void SharkLaunchedState::processContact(const std::optional<Vector2>& point) {
    if (contacted_) return;
    // A stall comes without a point and skips this test, so a shark held back by its own launcher
    // still ends its flight.
    if (point && onlyLaunchersTouch()) return;
    contacted_ = true;
    removeProcessor(bind(&SharkLaunchedState::checkSpeed));
    GameLocation& level = loc();
    auto stunned = level.createAnimation(HIDING_ANIMATION);
    stunned->play();
    entity().setRenderer(stunned);
    // The flag set above keeps further contacts during this delay from scheduling a second
    // fly-out. The delay also keeps the state change out of the contact report that may have led
    // here.
    addDelayedCall(STUN_DELAY, bind(&SharkLaunchedState::flyOut));
    if (point) {
        auto bang = level.createAnimation(BANG_ANIMATION);
        bang->setPosition(std::make_shared<engine::components::Position>(point->x, point->y));
        bang->removeOnComplete();
        bang->playForward();
        // The bang belongs to the level and not to the shark, so it stays at the point of impact.
        level.engine->addComponent(bang);
    }
}

void SharkLaunchedState::flyOut() { entity().setState(std::make_shared<SharkFlyOutState>()); }

}  // namespace boltreef::game::location::elements::shark
