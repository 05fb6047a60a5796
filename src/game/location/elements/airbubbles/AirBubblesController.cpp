/*
 * Runs the level's bubbles from a pool and makes new ones on presses, contacts, blasts and a scan
 * of the actors on each frame. New bubbles pass through addBubble and takeFromPool, and step hands
 * finished ones back. pool_ owns the bubbles; free_ and alive_ hold raw pointers into it, and
 * until disposal a bubble is in exactly one of the two. count_ matches the size of alive_ during
 * that time and is what the limit is tested against.
 */
#include "game/location/elements/airbubbles/AirBubblesController.h"

#include <algorithm>
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <cmath>
#include <numbers>

#include "engine/cache/BitmapCache.h"
#include "engine/core/Engine.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/scene/VectorLayer.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/location/LevelAnimations.h"
#include "game/location/Tag.h"
#include "game/location/elements/airbubbles/AirBubble.h"
#include "game/location/elements/tube/TubeActiveState.h"
#include "physics/ContactListener.h"
#include "physics/PhysicsBody.h"
#include "physics/PhysicsWorld.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/PointerEvent.h"

namespace boltreef::game::location::elements::airbubbles {

using platform::display::DisplayContainer;

AirBubblesController::AirBubblesController(std::shared_ptr<DisplayContainer> content, std::uint64_t seed)
    : content_(std::move(content)), random_(seed) {}

AirBubblesController::~AirBubblesController() = default;

AirBubblesController* AirBubblesController::find(const engine::core::Engine& engine) {
    for (auto* child = engine.firstChild(); child != nullptr; child = child->nextSibling()) {
        if (auto* bubbles = dynamic_cast<AirBubblesController*>(child)) return bubbles;
    }
    return nullptr;
}

void AirBubblesController::onInitialize() {
    LocController::onInitialize();
    // Rendering comes before the lookup, so that the cache has had its chance to be filled. A
    // missing or empty list is still handled: bubbles then move without a picture.
    LevelAnimations::ensureRendered(GRAPHIC);
    frames_ = engine::cache::BitmapCache::framesOf(GRAPHIC);

    bubbleLayer_ = std::make_shared<DisplayContainer>();
    bubbleLayer_->setMouseChildren(false);
    renderer_ = std::make_shared<engine::rendering::SpriteRenderer>(bubbleLayer_);
    renderer_->setLayer(loc().foreLayer);
    addComponent(renderer_);
    // The whole pool now: a level at work never waits for a new bubble.
    pool_.reserve(MAX_BUBBLE_COUNT);
    free_.reserve(MAX_BUBBLE_COUNT);
    alive_.reserve(MAX_BUBBLE_COUNT);
    while (static_cast<int>(pool_.size()) < MAX_BUBBLE_COUNT) {
        pool_.push_back(std::make_unique<AirBubble>());
        bubbleLayer_->addChild(pool_.back()->picture());
    }
    // Bubbles are taken from the back of free_, so filling it in reverse hands out pool_[0] first.
    for (auto it = pool_.rbegin(); it != pool_.rend(); ++it) free_.push_back(it->get());

    if (content_) events().registerNativeEvent(*content_, platform::display::Event::POINTER_DOWN, bind(&AirBubblesController::onPress));
    events().registerEvent(world().getContactListener(Tag::DYNAMIC)->beginContactEvent(), bind(&AirBubblesController::onImpact));
    addFrameListener(bind(&AirBubblesController::step));
}

void AirBubblesController::onDispose() {
    // These lists only point into pool_, so clearing them destroys no bubble.
    alive_.clear();
    free_.clear();
    LocController::onDispose();
}

AirBubble& AirBubblesController::takeFromPool() {
    if (free_.empty()) {
        // Only presses and blasts go past the limit; they may grow the pool.
        pool_.push_back(std::make_unique<AirBubble>());
        bubbleLayer_->addChild(pool_.back()->picture());
        free_.push_back(pool_.back().get());
    }
    AirBubble* bubble = free_.back();
    free_.pop_back();
    // The bubble joins alive_ before addBubble calls its start, so the two calls belong together:
    // an unstarted bubble would be taken as finished by the next step.
    alive_.push_back(bubble);
    ++count_;
    return *bubble;
}

void AirBubblesController::addBubble(double x, double y, double scale) {
    // After disposal free_ is empty, so a late call would otherwise add a new bubble to the pool.
    if (isDisposed()) return;
    AirBubble& bubble = takeFromPool();
    const int frames = frames_ && !frames_->empty() ? static_cast<int>(frames_->size()) : 1;
    // A draw below 1 keeps the frame within the list: with 20 frames, 0.99 gives 1 + 19 = 20. With
    // no frames the count of 1 yields frame 1.
    const int frame = 1 + static_cast<int>(random_.next() * frames);
    bubble.start(x, y, scale, random_.next() * 2 * std::numbers::pi, frame, frames_.get());
}

void AirBubblesController::addBubblesToPoint(const Vector2& point, double count, double maxScale, double radius) {
    for (int i = 0; i < count; ++i) {
        const double angle = random_.next() * 2 * std::numbers::pi;
        // Distance is drawn evenly along the radius and not over the disc's area, so bubbles crowd
        // towards the point. A radius of 0 puts them all on it.
        const double distance = radius * random_.next();
        // maxScale is added to the minimum: 0.5 gives scales from 0.2 to just under 0.7.
        const double scale = MIN_BUBBLE_SCALE + random_.next() * maxScale;
        addBubble(point.x + std::cos(angle) * distance, point.y + std::sin(angle) * distance, scale);
    }
}

void AirBubblesController::addBlastBubbles(const Vector2& center, double radius, int count, double scaleSpread) {
    addBubblesToPoint(center, count, scaleSpread, radius);
}

void AirBubblesController::onPress(platform::display::Event& event) {
    const auto* press = dynamic_cast<const platform::display::PointerEvent*>(&event);
    if (press == nullptr) return;
    // The bubbles live in the fore layer, so the stage position of the press is converted to that
    // layer's coordinates.
    const auto point = loc().foreLayer->content()->globalToLocal({press->stageX(), press->stageY()});
    // MAX_BUBBLE_ON_MOUSE_COUNT is a spread on top of the minimum, not a ceiling: a draw of 0
    // gives 3 bubbles, 0.5 gives ceil(6.5) = 7, and the highest draws give 10.
    const double count = std::ceil(MIN_BUBBLE_ON_MOUSE_COUNT + random_.next() * MAX_BUBBLE_ON_MOUSE_COUNT);
    addBubblesToPoint(Vector2(point.x, point.y), count, MAX_BUBBLE_MOUSE_SCALE, BUBBLE_RADIUS);
}

void AirBubblesController::onImpact(physics::ContactListener& contact) {
    physics::PhysicsBody* body = contact.bodyA();
    // The limit is tested once for the whole batch of one to three bubbles, so an impact at 99
    // alive can bring the count to 102.
    if (body == nullptr || count_ >= MAX_BUBBLE_COUNT) return;
    // Comparing squares avoids a square root; 2500 means the body must move faster than 50 pixels
    // per second.
    if (body->linearVelocityModSq() <= IMPACT_SPEED_SQ) return;
    addBubblesToPoint(contact.contactPoint(), std::ceil(1 + random_.next() * 2), MAX_BUBBLE_COLLIDE_SCALE, BUBBLE_RADIUS);
}

void AirBubblesController::addBubbleOnBody(physics::PhysicsBody& body) {
    const b2Body* box = body.boxBody();
    // A body taken out of the simulation (a cannon's load) has no bounds to put a bubble in.
    if (box == nullptr || !box->IsEnabled() || box->GetFixtureList() == nullptr) return;
    // The box belongs to the first fixture only and is in physics units, hence the conversion of
    // the drawn point below. It is axis-aligned, so a bubble may start in a corner outside the
    // shape itself.
    const b2AABB& bounds = box->GetFixtureList()->GetAABB(0);
    const double x = bounds.lowerBound.x + random_.next() * (bounds.upperBound.x - bounds.lowerBound.x);
    const double y = bounds.lowerBound.y + random_.next() * (bounds.upperBound.y - bounds.lowerBound.y);
    const physics::PhysicsWorld& world = body.world();
    addBubble(world.fromBoxUnit(x), world.fromBoxUnit(y), MIN_BUBBLE_SCALE + random_.next() * MAX_BUBBLE_MOVE_SCALE);
}

void AirBubblesController::step() {
    // The living bubbles first: those made below start next tick.
    for (std::size_t i = 0; i < alive_.size();) {
        if (alive_[i]->step(frames_.get())) {
            ++i;
            continue;
        }
        // The last living bubble fills the gap, which avoids shifting the rest. The index stays
        // put because the bubble moved into it has not been stepped this tick, unless the removed
        // one was itself the last and the loop ends.
        free_.push_back(alive_[i]);
        alive_[i] = alive_.back();
        alive_.pop_back();
        --count_;
    }
    // The limit is tested again before each child, so when few places are left, actors earlier in
    // the engine's list get them.
    for (auto* child = engine()->firstChild(); child != nullptr && count_ < MAX_BUBBLE_COUNT; child = child->nextSibling()) {
        auto* actor = dynamic_cast<ActorEntity*>(child);
        if (actor == nullptr || !actor->body() || actor->body()->boxBody() == nullptr) continue;
        physics::PhysicsBody& body = *actor->body();
        const double spin = body.angularVelocity();
        const double spinSq = spin * spin;
        const double motion = body.linearVelocityModSq() + spinSq;
        if (motion > MOVING_SPEED_SQ) {
            // For a body that does not spin, 200 pixels per second gives a chance of 200 / 400 =
            // 0.5 per tick. Capping the rate at 400 makes the chance 1 from there on.
            const double rate = std::min(std::sqrt(motion + spinSq), FULL_RATE_SPEED);
            if (random_.next() < rate / FULL_RATE_SPEED) addBubbleOnBody(body);
        } else if (dynamic_cast<tube::TubeActiveState*>(actor->state().get()) != nullptr) {
            if (random_.next() < TUBE_BUBBLE_CHANCE) addBubbleOnBody(body);
        }
    }
}

}  // namespace boltreef::game::location::elements::airbubbles
