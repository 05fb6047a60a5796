/*
 * Builds bombs from level items and lights them on contact. A new bomb starts in BombIdleState,
 * which gives the body its BOMB tag after a delay, and the listener registered in finalize() works
 * on that tag. So a touch before arming doesn't reach onBombTouched.
 */
#include "game/location/elements/bomb/BombProcessor.h"

#include "engine/rendering/BitmapClipRenderer.h"
#include "game/data/Materials.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/location/Tag.h"
#include "game/location/elements/bomb/BombActiveState.h"
#include "game/location/elements/bomb/BombIdleState.h"
#include "physics/BodyType.h"
#include "physics/ContactListener.h"
#include "physics/PhysicsBody.h"
#include "physics/PhysicsWorld.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::location::elements::bomb {

void BombProcessor::process(pugi::xml_node item) {
    auto graphic = createTemplate(GRAPHIC, item);
    auto bomb = createEntity(item);
    bomb->setBody(createBody(*graphic, &materials().bomb, item));
    auto picture = location().createAnimation(IDLE_ANIMATION);
    picture->play();
    bomb->setRenderer(picture);
    bomb->setState(std::make_shared<BombIdleState>());
    autoRemove(*bomb);
}

void BombProcessor::finalize() {
    world().getContactListener(Tag::BOMB)->onBeginContact(common::events::Callback<physics::ContactListener&>(&onBombTouched));
}

void BombProcessor::onBombTouched(physics::ContactListener& contact) {
    physics::PhysicsBody* bombBody = contact.bodyA();
    physics::PhysicsBody* other = contact.bodyB();
    // Static ground or walls don't light a bomb; the other body has to be dynamic.
    if (other == nullptr || other->type() != physics::BodyType::DYNAMIC) return;
    auto* bomb = dynamic_cast<ActorEntity*>(bombBody->parent());
    if (bomb == nullptr || bomb->isDisposed()) return;
    // Without the tag, later touches no longer reach this handler; another one would set a new lit
    // state and start the fuse over.
    bombBody->setShapeTag(physics::ShapeTag::none());
    auto* idle = dynamic_cast<BombIdleState*>(bomb->state().get());
    // The prepared state is taken from the idle one before setState replaces it. A bomb in some
    // other state gets a plain lit state, which makes its animation when it goes off.
    bomb->setState(idle != nullptr ? idle->takeActiveState() : std::make_shared<BombActiveState>());
}

}  // namespace boltreef::game::location::elements::bomb
