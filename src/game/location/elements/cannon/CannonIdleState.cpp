/*
 * Gives the waiting cannon a fixed body with two sensor zones and switches its picture by how many
 * contacts the near zone has. The count, not the single contact, decides: the picture changes when
 * it leaves zero and when it returns there.
 */
#include "game/location/elements/cannon/CannonIdleState.h"

#include "engine/rendering/BitmapClipRenderer.h"
#include "game/data/Materials.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/location/Tag.h"
#include "physics/PhysicsBody.h"

namespace boltreef::game::location::elements::cannon {

void CannonIdleState::onInitialize() {
    ActorState::onInitialize();
    addDelayedCall(0, bind(&CannonIdleState::makeBody));
}

void CannonIdleState::makeBody() {
    ActorEntity& cannon = entity();
    cannon.setDynamic(false);
    auto body = createBody(BODY, &appData().materials().cannon);
    // The zones get different tags so that each one's contacts go to a listener of its own.
    body->setAsSensor(true, physics::ShapeTag(NEAR_ZONE)).setShapeTag(Tag::CANNON1, physics::ShapeTag(NEAR_ZONE));
    body->setAsSensor(true, physics::ShapeTag(LOADING_ZONE)).setShapeTag(Tag::CANNON2, physics::ShapeTag(LOADING_ZONE));
    cannon.setBody(body);
}

void CannonIdleState::processBeginContact() {
    // With two bodies near, the count runs 1, 2, 1, 0, and the picture changes just at the first
    // and the last step.
    if (++contactCount_ != 1) return;
    auto active = loc().createAnimation(ACTIVE_ANIMATION);
    active->play();
    entity().setRenderer(active);
}

void CannonIdleState::processEndContact() {
    // An end whose begin was not counted by this state is ignored, so the count stays at zero or
    // above.
    if (contactCount_ == 0) return;
    if (--contactCount_ != 0) return;
    ActorEntity& cannon = entity();
    auto idle = loc().createAnimation(IDLE_ANIMATION, cannon.renderer() ? cannon.renderer()->layer() : nullptr);
    idle->gotoRandomFrame().play();
    cannon.setRenderer(idle);
}

}  // namespace boltreef::game::location::elements::cannon
