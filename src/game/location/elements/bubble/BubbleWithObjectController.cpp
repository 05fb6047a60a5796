/*
 * Lifts a bubble a little each frame until a press bursts it and puts what it swallowed back into
 * the level. The press handler does not burst it directly: it records an action on this state, and
 * the burst itself is in activate. The contents document holds offsets from the bubble, which
 * activate turns into level positions before handing the items to the builder. A bubble that holds
 * the nut also gets a component that fails the level once the bubble is out of bounds.
 */
#include "game/location/elements/bubble/BubbleWithObjectController.h"

#include <string_view>
#include <vector>

#include "engine/rendering/SpriteRenderer.h"
#include "game/data/GameplayConfig.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/location/LocationBuilder.h"
#include "game/location/commands/LevelFailCommand.h"
#include "game/location/elements/bubble/BubbleWithObjectProcessor.h"
#include "game/location/elements/bubble/OutOfBoundsBubbleWithNutRemover.h"
#include "game/location/walkthrough/ActivateComponentAction.h"
#include "media/Sounds.h"
#include "physics/PhysicsBody.h"
#include "physics/PhysicsWorld.h"

namespace boltreef::game::location::elements::bubble {

BubbleWithObjectController::BubbleWithObjectController(std::shared_ptr<pugi::xml_document> contents)
    : contents_(std::move(contents)) {
    // A null or rootless document gets an empty root, so contents() can be walked without a check.
    if (!contents_) contents_ = std::make_shared<pugi::xml_document>();
    if (!contents_->document_element()) contents_->append_child("content");
    // An empty bubble has nothing to rebuild, so it gets no builder.
    if (contents_->document_element().first_child()) contentsBuilder_ = std::make_unique<LocationBuilder>();
}

BubbleWithObjectController::~BubbleWithObjectController() = default;

bool BubbleWithObjectController::holdsNut() const {
    for (pugi::xml_node item : contents().children()) {
        if (std::string_view(item.attribute("id").value()) == BubbleWithObjectProcessor::NUT_ID) return true;
    }
    return false;
}

void BubbleWithObjectController::onInitialize() {
    ActorState::onInitialize();
    ActorEntity& bubble = entity();
    if (const auto& picture = bubble.renderer()) events().registerEvent(picture->pressEvent(), bind(&BubbleWithObjectController::onPress));
    lift_ = gameplayConfig().bubbleWithObjectForce;
    addFrameListener(bind(&BubbleWithObjectController::rise));
    if (holdsNut()) {
        auto remover = std::make_shared<OutOfBoundsBubbleWithNutRemover>();
        auto fail = std::make_shared<commands::LevelFailCommand>();
        // The remover owns the event and sends it after the bubble is gone: the listener goes with it.
        remover->outOfBoundsEventEvent().addListener(common::events::Callback<>([fail] { fail->execute(); }));
        bubble.addComponent(remover);
    }
}

void BubbleWithObjectController::onPress() {
    loc().recordAction(std::make_shared<walkthrough::ActivateComponentAction>(*this));
}

void BubbleWithObjectController::rise() {
    const auto& body = entity().body();
    if (!body || body->boxBody() == nullptr) return;
    const double riseSpeed = body->world().toBoxUnit(body->linearVelocity().y);
    // Up is negative y: with the limit at 2, a speed of -2.5 skips the push and -1.5 still gets
    // it. A faster bubble is not braked here, just left unpushed.
    if (riseSpeed <= -MAX_RISE_SPEED) return;
    force_.x = 0;
    // Scaling by mass makes the push give the same acceleration to light and heavy bubbles.
    force_.y = -body->mass() * lift_;
    body->getWorldCenter(center_);
    // Pushing at the centre of mass adds no spin.
    body->applyForce(force_, center_);
}

void BubbleWithObjectController::activate() {
    // Removing the bubble disposes this state: what follows runs on what it leaves behind.
    auto self = shared_from_this();
    auto bubble = std::static_pointer_cast<ActorEntity>(entity().shared_from_this());
    app().sound().play(media::Sounds::item_disappears);
    if (const auto& body = bubble->body()) body->setAsSensor(true);
    const double x = bubble->position()->x;
    const double y = bubble->position()->y;
    if (bubble->parent() != nullptr) bubble->removeSelf();

    std::vector<pugi::xml_node> items;
    for (pugi::xml_node item : contents().children()) {
        // The offset is overwritten in place: -10 in a bubble at x 200 becomes 190. From here on
        // the document holds level positions, no longer offsets.
        item.attribute("x").set_value(item.attribute("x").as_double() + x);
        item.attribute("y").set_value(item.attribute("y").as_double() + y);
        items.push_back(item);
    }
    if (items.empty()) return;
    // The builder made with the bubble serves its one burst.
    std::unique_ptr<LocationBuilder> builder = std::move(contentsBuilder_);
    if (!builder) builder = std::make_unique<LocationBuilder>();
    builder->addItemsToLocationFromXML(items, loc());
}

}  // namespace boltreef::game::location::elements::bubble
