/*
 * Wraps an engine body as a component that takes and returns pixels, converting to and from engine
 * units through the world. The constructor creates the engine body, shapes are then added to it,
 * and onInitialize fills in missing position and rotation components. For a body that is not
 * static, a frame listener copies the engine's state into those components; in the other
 * direction, the setters push values into the engine, put off while the world is locked. Disposal
 * or destruction hands the engine body back to the world and ends the object's use.
 */
#include "physics/PhysicsBody.h"

#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "common/logging/Logger.h"
#include "physics/BoxUtil.h"
#include "physics/PhysicsWorld.h"
#include "physics/PolygonDecomposer.h"

namespace boltreef::physics {

namespace {
common::logging::Logger& logger() {
    static common::logging::Logger instance{common::logging::LogSender::ofClass("boltreef::physics::PhysicsBody")};
    return instance;
}

// Names the shape for log lines: an empty context becomes "body", and the tag is added only if
// there is one.
std::string describe(std::string_view context, const ShapeTag& tag) {
    std::string text = context.empty() ? std::string("body") : std::string(context);
    if (!tag.isNone()) text += " shape " + tag.toString();
    return text;
}
}  // namespace

// The engine body exists from construction on, so shapes can be added before the component is
// initialized. The world must not be in the middle of a step.
PhysicsBody::PhysicsBody(std::shared_ptr<PhysicsWorld> world) : world_(std::move(world)) {
    if (!world_) throw common::errors::NullPointerError();
    world_->assertUnlocked("Creating a body");
    b2BodyDef definition;
    // Leads from the engine body back to this object; release clears it again.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world_->boxWorld().CreateBody(&definition);
}

PhysicsBody::~PhysicsBody() { release(); }

// Runs from both onDispose and the destructor; the null check lets only the first call act.
// Afterwards body_ and world_ are null, and the methods that use them without a check must no
// longer be called.
void PhysicsBody::release() {
    if (body_ == nullptr) return;
    // The engine body can outlive this object in the world's queue, so it must not keep pointing
    // here.
    body_->GetUserData().pointer = 0;
    // The fixtures' user data still points into fixtureData_, so the data travels with the body
    // instead of being freed here.
    world_->removeBody(body_, std::move(fixtureData_));
    fixtureData_.clear();
    body_ = nullptr;
    world_.reset();
}

void PhysicsBody::onInitialize() {
    Component::onInitialize();
    // Components set before initialization are kept; the defaults only fill gaps, because
    // updateComponent writes to both without a null check.
    if (!position_) position_ = std::make_shared<Position>();
    if (!rotation_) rotation_ = std::make_shared<Rotation>();
    applySyncRule();
}

void PhysicsBody::onDispose() {
    release();
    Component::onDispose();
}

// Without a material the fixture becomes a sensor and keeps the engine's default density of zero,
// so it adds no mass.
void PhysicsBody::addFixture(const b2Shape& shape, const Material* material, const ShapeTag& tag) {
    world_->assertUnlocked("Adding a shape to a body");
    b2FixtureDef definition;
    definition.shape = &shape;
    auto data = std::make_unique<FixtureData>();
    if (material != nullptr) {
        definition.density = static_cast<float>(material->density);
        definition.friction = static_cast<float>(material->friction);
        definition.restitution = static_cast<float>(material->restitution);
        data->tag = tag;
    } else {
        definition.isSensor = true;
    }
    definition.userData.pointer = reinterpret_cast<uintptr_t>(data.get());
    // The vector owns the data through pointers, so the address given to the engine stays valid
    // when the vector grows.
    fixtureData_.push_back(std::move(data));
    body_->CreateFixture(&definition);
}

// Converts the outline to engine units, then splits it into convex pieces, each of which becomes a
// fixture of its own with the same material. Decomposition comes before the first fixture is made,
// so a rejected outline leaves the body unchanged and returns false.
bool PhysicsBody::addPolygon(const std::vector<Vector2>& points, const Material* material, const ShapeTag& tag,
                             std::string_view context) {
    PolygonDecomposer::Polygon vertices;
    vertices.reserve(points.size());
    b2Vec2 boxPoint;
    for (const Vector2& point : points) vertices.push_back(world_->toBoxVector(point, boxPoint));
    PolygonDecomposer::Result result = PolygonDecomposer::decompose(vertices);
    if (!result.ok()) {
        logger().error("Polygon rejected:", describe(context, tag), "-", result.error);
        return false;
    }
    if (result.pieces.size() > 1) {
        logger().debug("Polygon split into", result.pieces.size(), "convex pieces:", describe(context, tag));
    }
    for (const auto& piece : result.pieces) {
        b2PolygonShape shape;
        shape.Set(piece.data(), static_cast<int32>(piece.size()));
        addFixture(shape, material, tag);
    }
    body_->SetEnabled(true);
    body_->SetAwake(true);
    return true;
}

bool PhysicsBody::addCircle(const Vector2& center, double radius, const Material* material, const ShapeTag& tag,
                            std::string_view context) {
    const double boxRadius = world_->toBoxUnit(radius);
    // Written as a negated comparison so that NaN is rejected too, since NaN > 0 is false;
    // infinity passes that test and is caught by isfinite.
    if (!(boxRadius > 0) || !std::isfinite(boxRadius) || !std::isfinite(center.x) || !std::isfinite(center.y)) {
        logger().error("Circle rejected:", describe(context, tag), "- radius", radius);
        return false;
    }
    b2CircleShape shape;
    world_->toBoxVector(center, shape.m_p);
    shape.m_radius = static_cast<float>(boxRadius);
    addFixture(shape, material, tag);
    return true;
}

void PhysicsBody::stopMoving() {
    body_->SetLinearVelocity(BoxUtil::NULL_VECTOR);
    body_->SetAngularVelocity(0);
}

void PhysicsBody::applyImpulse(const Vector2& impulse, const Vector2& point) {
    body_->ApplyLinearImpulse(world_->toBoxVector(impulse), world_->toBoxVector(point), true);
}

void PhysicsBody::applyForce(const Vector2& force, const Vector2& point) {
    b2Vec2 boxForce;
    b2Vec2 boxPoint;
    body_->ApplyForce(world_->toBoxVector(force, boxForce), world_->toBoxVector(point, boxPoint), true);
}

// Moves the body and keeps its angle. In a locked world the change is queued, and the angle is
// read only when it runs, so a turn queued before it is not undone.
void PhysicsBody::moveOrigin(const b2Vec2& origin) {
    if (!world_->isLocked()) {
        body_->SetTransform(origin, body_->GetAngle());
        return;
    }
    b2Body* body = body_;  // alive until the queues are drained, after the deferred changes
    world_->runWhenUnlocked([body, origin] { body->SetTransform(origin, body->GetAngle()); });
}

// The counterpart of moveOrigin: a queued turn reads the position when it runs and so keeps a move
// queued earlier.
void PhysicsBody::turn(float angle) {
    if (!world_->isLocked()) {
        body_->SetTransform(body_->GetPosition(), angle);
        return;
    }
    b2Body* body = body_;
    world_->runWhenUnlocked([body, angle] { body->SetTransform(body->GetPosition(), angle); });
}

void PhysicsBody::applyPosition() {
    if (!position_) return;
    b2Vec2 origin;
    moveOrigin(world_->toBoxVector(Vector2(position_->x, position_->y), origin));
}

void PhysicsBody::applyRotation() {
    if (!rotation_) return;
    turn(static_cast<float>(rotation_->value));
}

void PhysicsBody::updateBoxBody() {
    applyPosition();
    applyRotation();
}

// Copies the engine's state out to the shared components, in pixels and radians. The engine's
// angle keeps growing as the body spins, while fmod holds the copy strictly between minus and plus
// ROTATION_PERIOD, with the sign of the angle.
void PhysicsBody::updateComponent() {
    const b2Vec2& origin = body_->GetPosition();
    const double scale = world_->worldScale();
    position_->x = scale * static_cast<double>(origin.x);
    position_->y = scale * static_cast<double>(origin.y);
    rotation_->value = std::fmod(static_cast<double>(body_->GetAngle()), ROTATION_PERIOD);
}

// Applies the change to the fixtures carrying the filter tag, or to all of them if the filter is
// none. A polygon split into pieces is several fixtures, and a matching tag reaches each piece
// that carries it.
template <class Change>
void PhysicsBody::forEachFixture(const ShapeTag& filter, Change&& change) {
    for (b2Fixture* fixture = body_->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
        auto* data = reinterpret_cast<FixtureData*>(fixture->GetUserData().pointer);
        if (filter.isNone() || (data != nullptr && data->tag == filter)) change(*fixture, *data);
    }
}

PhysicsBody& PhysicsBody::setAsSensor(bool sensor, const ShapeTag& filter) {
    forEachFixture(filter, [sensor](b2Fixture& fixture, FixtureData&) { fixture.SetSensor(sensor); });
    return *this;
}

PhysicsBody& PhysicsBody::setShapeTag(const ShapeTag& tag, const ShapeTag& filter) {
    forEachFixture(filter, [&tag](b2Fixture&, FixtureData& data) { data.tag = tag; });
    return *this;
}

// Only the low 16 bits of the group survive the cast: 70000 becomes 4464.
PhysicsBody& PhysicsBody::setCollisionGroup(int group, const ShapeTag& filter) {
    forEachFixture(filter, [group](b2Fixture& fixture, FixtureData&) {
        // The filter is copied, changed in one field and set again, which keeps the other two
        // fields and lets the engine re-filter existing contacts.
        b2Filter data = fixture.GetFilterData();
        data.groupIndex = static_cast<int16>(group);
        fixture.SetFilterData(data);
    });
    return *this;
}

PhysicsBody& PhysicsBody::setCategoryBits(uint16_t bits, const ShapeTag& filter) {
    forEachFixture(filter, [bits](b2Fixture& fixture, FixtureData&) {
        b2Filter data = fixture.GetFilterData();
        data.categoryBits = bits;
        fixture.SetFilterData(data);
    });
    return *this;
}

PhysicsBody& PhysicsBody::setMaskBits(uint16_t bits, const ShapeTag& filter) {
    forEachFixture(filter, [bits](b2Fixture& fixture, FixtureData&) {
        b2Filter data = fixture.GetFilterData();
        data.maskBits = bits;
        fixture.SetFilterData(data);
    });
    return *this;
}

PhysicsBody::Vector2 PhysicsBody::toWorldPoint(const Vector2& local) const {
    Vector2 out;
    return toWorldPoint(local, out);
}

// The input is converted before out is written, so both may be the same object. Points are rotated
// and shifted: with the body unrotated at (100, 0), local (10, 0) becomes (110, 0).
PhysicsBody::Vector2& PhysicsBody::toWorldPoint(const Vector2& local, Vector2& out) const {
    b2Vec2 point;
    return world_->fromBoxVector(body_->GetWorldPoint(world_->toBoxVector(local, point)), out);
}

PhysicsBody::Vector2 PhysicsBody::toLocalPoint(const Vector2& world) const {
    Vector2 out;
    return toLocalPoint(world, out);
}

PhysicsBody::Vector2& PhysicsBody::toLocalPoint(const Vector2& world, Vector2& out) const {
    b2Vec2 point;
    return world_->fromBoxVector(body_->GetLocalPoint(world_->toBoxVector(world, point)), out);
}

PhysicsBody::Vector2 PhysicsBody::toWorldVector(const Vector2& local) const {
    Vector2 out;
    return toWorldVector(local, out);
}

// Vectors are only rotated; the body's position plays no part, so with an unrotated body (10, 0)
// stays (10, 0).
PhysicsBody::Vector2& PhysicsBody::toWorldVector(const Vector2& local, Vector2& out) const {
    b2Vec2 vector;
    return world_->fromBoxVector(body_->GetWorldVector(world_->toBoxVector(local, vector)), out);
}

PhysicsBody::Vector2 PhysicsBody::toLocalVector(const Vector2& world) const {
    Vector2 out;
    return toLocalVector(world, out);
}

PhysicsBody::Vector2& PhysicsBody::toLocalVector(const Vector2& world, Vector2& out) const {
    b2Vec2 vector;
    return world_->fromBoxVector(body_->GetLocalVector(world_->toBoxVector(world, vector)), out);
}

PhysicsBody::Vector2 PhysicsBody::getPosition() const {
    Vector2 out;
    return getPosition(out);
}

PhysicsBody::Vector2& PhysicsBody::getPosition(Vector2& out) const { return world_->fromBoxVector(body_->GetPosition(), out); }

// In a locked world the move is queued, and getPosition returns the old place until it has run.
void PhysicsBody::setPosition(const Vector2& origin) { moveOrigin(world_->toBoxVector(origin)); }

PhysicsBody::Vector2 PhysicsBody::getWorldCenter() const {
    Vector2 out;
    return getWorldCenter(out);
}

PhysicsBody::Vector2& PhysicsBody::getWorldCenter(Vector2& out) const {
    return world_->fromBoxVector(body_->GetWorldCenter(), out);
}

// Shifts the origin by the distance the centre has to travel: with origin (100, 50), centre (110,
// 50) and target (200, 80), the origin moves to (190, 80).
void PhysicsBody::setWorldCenter(const Vector2& center) {
    Vector2 origin = getPosition();
    Vector2 worldCenter = getWorldCenter();
    setPosition(Vector2(origin.x - worldCenter.x + center.x, origin.y - worldCenter.y + center.y));
}

PhysicsBody::Vector2 PhysicsBody::getLocalCenter() const {
    Vector2 out;
    return getLocalCenter(out);
}

PhysicsBody::Vector2& PhysicsBody::getLocalCenter(Vector2& out) const {
    return world_->fromBoxVector(body_->GetLocalCenter(), out);
}

double PhysicsBody::angularVelocity() const { return body_->GetAngularVelocity(); }
void PhysicsBody::setAngularVelocity(double radiansPerSecond) {
    body_->SetAngularVelocity(static_cast<float>(radiansPerSecond));
}

// Converts into the velocity_ buffer, which each call overwrites, including calls made through
// linearVelocityMod; copy the result to keep it.
const PhysicsBody::Vector2& PhysicsBody::linearVelocity() const {
    return world_->fromBoxVector(body_->GetLinearVelocity(), velocity_);
}

void PhysicsBody::setLinearVelocity(const Vector2& pixelsPerSecond) {
    body_->SetLinearVelocity(world_->toBoxVector(pixelsPerSecond));
}

double PhysicsBody::linearVelocityMod() const { return std::sqrt(linearVelocityModSq()); }

// Spares the square root when speeds are only compared: a velocity of (3, 4) gives 25 here and 5
// from linearVelocityMod.
double PhysicsBody::linearVelocityModSq() const {
    const Vector2& velocity = linearVelocity();
    return velocity.x * velocity.x + velocity.y * velocity.y;
}

double PhysicsBody::mass() const { return body_->GetMass(); }
double PhysicsBody::linearDamping() const { return body_->GetLinearDamping(); }
void PhysicsBody::setLinearDamping(double damping) { body_->SetLinearDamping(static_cast<float>(damping)); }
double PhysicsBody::angularDamping() const { return body_->GetAngularDamping(); }
void PhysicsBody::setAngularDamping(double damping) { body_->SetAngularDamping(static_cast<float>(damping)); }
bool PhysicsBody::fixedRotation() const { return body_->IsFixedRotation(); }
void PhysicsBody::setFixedRotation(bool fixed) { body_->SetFixedRotation(fixed); }
bool PhysicsBody::isBullet() const { return body_->IsBullet(); }
void PhysicsBody::setBullet(bool bullet) { body_->SetBullet(bullet); }
bool PhysicsBody::isActive() const { return body_->IsEnabled(); }
// The engine does not allow this switch during a step, so it goes through the world, and isActive
// may show the old state until it has run.
void PhysicsBody::setActive(bool active) {
    b2Body* body = body_;
    world_->runWhenUnlocked([body, active] { body->SetEnabled(active); });
}

// The body takes over the new component's values at once or when the world unlocks; a null
// component leaves the body where it is.
void PhysicsBody::setPosition(std::shared_ptr<Position> position) {
    position_ = std::move(position);
    applyPosition();
}

void PhysicsBody::setRotation(std::shared_ptr<Rotation> rotation) {
    rotation_ = std::move(rotation);
    applyRotation();
}

// Types are compared and kept by address, so the object passed in must outlive this body. type_
// changes at once, the engine's type only when the world lets the change run.
void PhysicsBody::setType(const BodyType& type) {
    if (&type == type_) return;
    type_ = &type;
    b2Body* body = body_;
    const b2BodyType code = type.boxType();
    world_->runWhenUnlocked([body, code] { body->SetType(code); });
    // Before initialization the rule waits for onInitialize, which applies it to whatever type is
    // set by then.
    if (isInitialized()) applySyncRule();
}

// Keeps one frame listener for a moving body and none for a static one. The hasProcessor checks
// stop a second one from being added when the type changes between two moving kinds.
void PhysicsBody::applySyncRule() {
    const auto sync = bind(&PhysicsBody::updateComponent);
    const bool moving = type_ != &BodyType::STATIC;
    if (moving && !hasProcessor(sync)) addFrameListener(sync);
    if (!moving && hasProcessor(sync)) removeProcessor(sync);
}

}  // namespace boltreef::physics
