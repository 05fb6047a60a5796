/*
 * Runs the Box2D world behind a level: each tick steps the simulation, then applies what had to
 * wait for it, while queries map stage points and rectangles to game bodies. The engine world is
 * locked during its step, so contact handlers leave changes in afterStep_ and handles in the
 * removal queues; step works these off in a fixed order and raises a captured error last. The user
 * data pointer of an engine body or joint is the link back to its game object. Stage values pass
 * through worldScale_ both ways, so a new scale affects later conversions but not values the
 * engine already holds.
 */
#include "physics/PhysicsWorld.h"

#include <algorithm>
#include <utility>
#include <limits>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include "common/errors/ContractErrors.h"
#include "physics/BoxUtil.h"
#include "physics/CollisionManager.h"
#include "physics/PhysicsBody.h"
#include "physics/joints/JointBase.h"

namespace boltreef::physics {

// Destroying a body destroys its joints in the engine; this drops them from our queue and tells the
// joint component, so nothing keeps a dangling handle.
class PhysicsWorld::DestructionListener : public b2DestructionListener {
public:
    explicit DestructionListener(PhysicsWorld& world) : world_(world) {}
    void SayGoodbye(b2Joint* joint) override { world_.forgetJoint(joint); }
    void SayGoodbye(b2Fixture*) override {}

private:
    PhysicsWorld& world_;
};

namespace {

// The pointer must have been stored as a PhysicsBody*, since reinterpret_cast adjusts nothing for
// a base class. The ground body comes from a default definition with user data 0, so it yields
// null and callers have to check.
PhysicsBody* gameBodyOf(b2Body* body) { return reinterpret_cast<PhysicsBody*>(body->GetUserData().pointer); }

// Receives the fixtures whose broad-phase box overlaps the queried area and turns them into a list
// of distinct game bodies. It holds references to the condition and the list, so both must outlive
// the query.
class BodyQuery : public b2QueryCallback {
public:
    BodyQuery(const b2Vec2* point, std::size_t limit, const PhysicsWorld::BodyCondition& condition,
              PhysicsWorld::BodyList& result)
        : point_(point), limit_(limit), condition_(condition), result_(result) {}

    bool ReportFixture(b2Fixture* fixture) override {
        // True tells the engine to go on to the next fixture. A null point_ (rectangle query)
        // skips the exact shape test.
        if (point_ != nullptr && !fixture->TestPoint(*point_)) return true;
        PhysicsBody* body = gameBodyOf(fixture->GetBody());
        if (body != nullptr && !body->isDisposed() && (!condition_ || condition_(*body))) {
            // A body with several fixtures can be reported once for each of them; searching the
            // list keeps it from being added twice.
            bool listed = std::any_of(result_.begin(), result_.end(), [body](const auto& b) { return b.get() == body; });
            if (!listed) result_.push_back(std::static_pointer_cast<PhysicsBody>(body->shared_from_this()));
        }
        // False ends the query. With limit 1 the first accepted body makes the size 1, and 1 < 1
        // stops the search.
        return result_.size() < limit_;
    }

private:
    const b2Vec2* point_;
    std::size_t limit_;
    const PhysicsWorld::BodyCondition& condition_;
    PhysicsWorld::BodyList& result_;
};

}  // namespace

PhysicsWorld::PhysicsWorld(bool allowSleeping)
    : boxWorld_(std::make_unique<b2World>(BoxUtil::NULL_VECTOR)),
      destructionListener_(std::make_unique<DestructionListener>(*this)) {
    boxWorld_->SetAllowSleeping(allowSleeping);
    boxWorld_->SetDestructionListener(destructionListener_.get());
    // Made after the engine world, because the manager is handed this object and boxWorld() must
    // already be valid.
    collisionManager_ = std::make_unique<CollisionManager>(*this);
    b2BodyDef groundDef;
    groundBody_ = boxWorld_->CreateBody(&groundDef);
    // Bodies and joints that go in play are queued without allocating.
    constexpr std::size_t QUEUE_ROOM = 32;
    bodiesToRemove_.reserve(QUEUE_ROOM);
    bodiesBeingRemoved_.reserve(QUEUE_ROOM);
    jointsToRemove_.reserve(QUEUE_ROOM);
    jointsBeingRemoved_.reserve(QUEUE_ROOM);
    afterStep_.reserve(QUEUE_ROOM);
    liveHandles_.reserve(QUEUE_ROOM);
}

PhysicsWorld::~PhysicsWorld() {
    if (collisionManager_) collisionManager_->dispose();
    // destructionListener_ is declared after boxWorld_ and so destroyed before it; the engine must
    // not be left holding its pointer.
    boxWorld_->SetDestructionListener(nullptr);
    // Bodies and joints hold the world, so none of them outlives it; what is still queued dies with the engine world.
}

// Returns the value as it was set while both the engine's vector and the scale are unchanged,
// which avoids rounding: 100 at scale 30 is held as the float 3.3333333 and would convert back to
// about 99.999998. If either has changed, the engine's vector is converted at the current scale.
PhysicsWorld::Vector2 PhysicsWorld::gravity() const {
    const b2Vec2 current = boxWorld_->GetGravity();
    if (current == boxGravity_ && gravityScale_ == worldScale_) return gravity_;
    return fromBoxVector(current);
}

void PhysicsWorld::setGravity(const Vector2& pixelsPerSecond2) {
    gravity_ = pixelsPerSecond2;
    gravityScale_ = worldScale_;
    boxGravity_ = toBoxVector(pixelsPerSecond2);
    boxWorld_->SetGravity(boxGravity_);
}

b2Vec2 PhysicsWorld::toBoxVector(const Vector2& point) const {
    b2Vec2 out;
    return toBoxVector(point, out);
}

// Divides in double and narrows to float last. At scale 30 the point (60, 15) becomes (2, 0.5).
// The scale must not be 0.
b2Vec2& PhysicsWorld::toBoxVector(const Vector2& point, b2Vec2& out) const {
    out.Set(static_cast<float>(point.x / worldScale_), static_cast<float>(point.y / worldScale_));
    return out;
}

PhysicsWorld::Vector2 PhysicsWorld::fromBoxVector(const b2Vec2& vector) const {
    Vector2 out;
    return fromBoxVector(vector, out);
}

PhysicsWorld::Vector2& PhysicsWorld::fromBoxVector(const b2Vec2& vector, Vector2& out) const {
    out.x = static_cast<double>(vector.x) * worldScale_;
    out.y = static_cast<double>(vector.y) * worldScale_;
    return out;
}

b2AABB PhysicsWorld::toBoxBounds(const Rect& rect) const {
    b2AABB out;
    return toBoxBounds(rect, out);
}

// Stage y grows downwards, so the rectangle's top edge has the smaller number and is the lower
// bound. At scale 30 a rectangle from (30, 60) to (90, 120) becomes (1, 2) to (3, 4).
b2AABB& PhysicsWorld::toBoxBounds(const Rect& rect, b2AABB& out) const {
    out.lowerBound.Set(static_cast<float>(rect.x / worldScale_), static_cast<float>(rect.y / worldScale_));
    out.upperBound.Set(static_cast<float>(rect.right() / worldScale_), static_cast<float>(rect.bottom() / worldScale_));
    return out;
}

// Appends to `result` without clearing it; bodies already listed count towards the limit and are
// not added again.
void PhysicsWorld::collectBodies(const b2AABB& bounds, const b2Vec2* point, std::size_t limit,
                                 const BodyCondition& condition, BodyList& result) const {
    BodyQuery query(point, limit, condition, result);
    boxWorld_->QueryAABB(&query, bounds);
}

PhysicsWorld::BodyList PhysicsWorld::getBodiesAtPoint(const Vector2& point, const BodyCondition& condition) const {
    BodyList result;
    b2Vec2 boxPoint = toBoxVector(point);
    // A box of no size at the point finds the candidates by bounding box; the exact shape test is
    // then made in ReportFixture.
    b2AABB bounds;
    bounds.lowerBound = boxPoint;
    bounds.upperBound = boxPoint;
    collectBodies(bounds, &boxPoint, static_cast<std::size_t>(std::numeric_limits<int32_t>::max()), condition, result);
    return result;
}

std::shared_ptr<PhysicsBody> PhysicsWorld::getBodyAtPoint(const Vector2& point, const BodyCondition& condition) const {
    BodyList result;
    b2Vec2 boxPoint = toBoxVector(point);
    b2AABB bounds;
    bounds.lowerBound = boxPoint;
    bounds.upperBound = boxPoint;
    collectBodies(bounds, &boxPoint, 1, condition, result);
    if (result.empty() || result.front()->isDisposed()) return nullptr;
    return result.front();
}

PhysicsWorld::BodyList PhysicsWorld::getBodiesInRect(const Rect& rect, const BodyCondition& condition) const {
    BodyList result;
    // The null point leaves out the shape test. The engine enlarges its stored fixture boxes by a
    // margin, so a body just outside the rectangle may be listed too.
    collectBodies(toBoxBounds(rect), nullptr, std::numeric_limits<std::size_t>::max(), condition, result);
    return result;
}

// Decrementing first means 0 is not handed out, which Box2D treats as belonging to no group.
int PhysicsWorld::getNextNegativeGroup() { return --negativeGroup_; }

std::shared_ptr<ContactListener> PhysicsWorld::getContactListener(const ShapeTag& tagA, const ShapeTag& tagB) {
    if (tagA.isNone()) throw common::errors::NullPointerError();
    return collisionManager_->getListener(tagA, tagB);
}

void PhysicsWorld::removeContactListener(const ShapeTag& tagA, const ShapeTag& tagB) {
    if (tagA.isNone()) throw common::errors::NullPointerError();
    collisionManager_->removeListener(tagA, tagB);
}

// Both queues take a handle as often as it comes: destroyQueued sorts out repeats and stale handles.
void PhysicsWorld::removeBody(b2Body* body, std::vector<std::unique_ptr<FixtureData>> fixtureData) {
    // With a null body the fixture records are freed on return, as the argument owns them.
    if (body == nullptr) return;
    bodiesToRemove_.push_back(QueuedBody{body, std::move(fixtureData)});
}

void PhysicsWorld::removeJoint(b2Joint* joint) {
    if (joint == nullptr) return;
    jointsToRemove_.push_back(joint);
}

// Its queue entry, if any, is skipped as stale when the joint queue is worked through.
void PhysicsWorld::forgetJoint(b2Joint* joint) {
    // A joint with user data 0 has no component to tell. The pointer must have been stored as a
    // JointBase*, not as a derived type.
    if (auto* owner = reinterpret_cast<joints::JointBase*>(joint->GetUserData().pointer)) owner->onBoxJointDestroyed();
}

bool PhysicsWorld::isLocked() const { return boxWorld_->IsLocked(); }

// A deferred change runs after the caller has returned, so whatever it captures must live until
// the step ends. Its error surfaces at the end of the tick, while a change run at once throws
// straight to the caller.
void PhysicsWorld::runWhenUnlocked(std::function<void()> change) {
    if (isLocked()) {
        afterStep_.push_back(std::move(change));
    } else {
        change();
    }
}

void PhysicsWorld::captureCallbackError(std::exception_ptr error) {
    // The first error of a tick wins; later ones are dropped.
    if (!callbackError_) callbackError_ = std::move(error);
}

void PhysicsWorld::assertUnlocked(const char* what) const {
    if (isLocked()) throw common::errors::GameError(std::string(what) + " cannot be done during the world step");
}

void PhysicsWorld::step() {
    boxWorld_->Step(static_cast<float>(timeStep_), velocityIterations_, positionIterations_);
    // Changes asked for by contact handlers, now that the engine accepts them.
    for (std::size_t i = 0; i < afterStep_.size(); ++i) {
        // A change that throws must not hold up the changes after it or the clean-up below, so its
        // error is kept for the end of the tick.
        try {
            afterStep_[i]();
        } catch (...) {
            captureCallbackError(std::current_exception());
        }
    }
    afterStep_.clear();
    boxWorld_->ClearForces();
    destroyQueued();
    // Comes last so that a failed handler still leaves the tick complete, including errors
    // captured while queued bodies are destroyed. The exchange empties the slot, or the same error
    // would be raised again next tick.
    if (callbackError_) std::rethrow_exception(std::exchange(callbackError_, nullptr));
}

// Each queue is checked against the engine's list in one walk (LiveHandles), never a walk per handle.
// A queue is set aside while it is worked through, so anything queued meanwhile waits for the next tick.
void PhysicsWorld::destroyQueued() {
    if (!bodiesToRemove_.empty()) {
        bodiesBeingRemoved_.swap(bodiesToRemove_);
        liveHandles_.collect(boxWorld_->GetBodyList(), bodiesBeingRemoved_, [](const QueuedBody& q) { return q.body; });
        // Destroying a body reports the end of its contacts and destroys its joints (forgetJoint).
        for (const QueuedBody& queued : bodiesBeingRemoved_) {
            if (liveHandles_.take(queued.body)) boxWorld_->DestroyBody(queued.body);
        }
        // Frees the fixture records after the whole batch is destroyed, since a contact end
        // reported by DestroyBody may still read the tags of another body in it.
        bodiesBeingRemoved_.clear();
    }
    // Joints follow the bodies: those attached to a destroyed body are gone by now, so the joint
    // list collected below no longer contains them.
    if (!jointsToRemove_.empty()) {
        jointsBeingRemoved_.swap(jointsToRemove_);
        // Skips handles the engine already dropped with a body, and stale ones queued by element code.
        liveHandles_.collect(boxWorld_->GetJointList(), jointsBeingRemoved_, [](b2Joint* joint) { return joint; });
        for (b2Joint* joint : jointsBeingRemoved_) {
            if (liveHandles_.take(joint)) boxWorld_->DestroyJoint(joint);
        }
        jointsBeingRemoved_.clear();
    }
}

void PhysicsWorld::onInitialize() {
    Component::onInitialize();
    addFrameListener(bind(&PhysicsWorld::step));
}

void PhysicsWorld::onDispose() {
    // The engine world itself stays until the destructor, so bodies and joints released later can
    // still queue their handles.
    collisionManager_->dispose();
    Component::onDispose();
}

}  // namespace boltreef::physics
