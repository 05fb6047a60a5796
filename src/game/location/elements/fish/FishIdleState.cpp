/*
 * Swims one fish from point to point with timed moves, not with physics forces. Each tick step()
 * advances the move, measures the real speed, looks for fleeing neighbours and now and then
 * releases a bubble. When a move ends, arrive() picks the next one from the Arrival value given to
 * moveTo(), so the fish never runs out of moves. A press nearby starts an escape, and its speed
 * makes other fish in the shared school_ list flee too.
 */
#include "game/location/elements/fish/FishIdleState.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/geometry/MathUtil.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/scene/VectorLayer.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/location/elements/airbubbles/AirBubblesController.h"
#include "motion/easing/Cubic.h"
#include "motion/easing/Linear.h"
#include "motion/easing/Quad.h"
#include "motion/easing/Sine.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/PointerEvent.h"

namespace boltreef::game::location::elements::fish {

using common::geometry::MathUtil;

namespace {

constexpr double PI = std::numbers::pi;
constexpr double TICK_MS = 1000.0 / 30;
// A search for a point inside the bounds always ends well before this; it only guards odd starts.
constexpr int MAX_TURNS = 1000;

}  // namespace

FishIdleState::FishIdleState(std::shared_ptr<School> school, std::shared_ptr<common::utils::Random> random)
    : school_(std::move(school)), random_(std::move(random)) {
    if (!random_) random_ = std::make_shared<common::utils::Random>(0);
    // With random numbers from 0 to 1, the normal speed lies between 0.5 and 2.5 and the escape
    // speed between 3 and 6, so an escape is always the faster.
    normalVelocity_ = 0.5 + random_->next() * 2;
    escapeVelocity_ = 3 + random_->next() * 3;
}

bool FishIdleState::insideSwimBounds(const Vector2& point) {
    return point.x >= BOUNDS_LEFT && point.x < BOUNDS_RIGHT && point.y >= BOUNDS_TOP && point.y < BOUNDS_BOTTOM;
}

FishIdleState::Vector2 FishIdleState::position() const {
    const auto& place = entity().position();
    return Vector2(place->x, place->y);
}

FishIdleState::Vector2 FishIdleState::from(double distance, double heading) const {
    const Vector2 start = position();
    return Vector2(start.x + std::cos(heading) * distance, start.y + std::sin(heading) * distance);
}

double FishIdleState::randomSign() { return random_->next() > 0.5 ? -1 : 1; }
double FishIdleState::randomFlowDistance() { return MIN_FLOW_DISTANCE + random_->next() * FLOW_DISTANCE_RANGE; }

FishIdleState::Easing FishIdleState::randomEasing() {
    static constexpr Easing EASINGS[] = {&motion::easing::Sine::easeInOut, &motion::easing::Cubic::easeInOut,
                                         &motion::easing::Quad::easeInOut};
    // 0.5 x 3 is cut to index 1, the cubic easing. The min keeps the index in range should the
    // random number be exactly 1.
    return EASINGS[std::min(2, static_cast<int>(random_->next() * 3))];
}

// Looks for a point inside the bounds in stages: new distances on the same heading, then one turn
// of 45 degrees, then steps of 0.1 radian. With a distance 25 above the minimum, the first stage
// makes at most three tries. The sign is drawn once, so the turns sweep one way round and do not
// cancel out.
FishIdleState::Vector2 FishIdleState::keepInside(Vector2 candidate, double distance, double heading, double minimum) {
    const double sign = randomSign();
    // Further tries on the same heading (the falling distance only counts them).
    while (!insideSwimBounds(candidate) && distance > minimum) {
        distance -= 10;
        candidate = from(randomFlowDistance(), heading);
    }
    if (!insideSwimBounds(candidate)) {
        heading += sign * PI / 4;
        candidate = from(randomFlowDistance(), heading);
    }
    if (!insideSwimBounds(candidate)) headingRight_ = !headingRight_;
    for (int turn = 0; !insideSwimBounds(candidate) && turn < MAX_TURNS; ++turn) {
        heading += sign * 0.1;
        candidate = from(randomFlowDistance(), heading);
    }
    return candidate;
}

FishIdleState::Vector2 FishIdleState::nextWayPoint(bool allowDirectionChange) {
    // The random number is drawn only when a change is allowed, so the flag also shifts the
    // sequence shared by the school.
    if (allowDirectionChange && random_->next() < DIRECTION_CHANGE_CHANCE) headingRight_ = !headingRight_;
    double heading = headingRight_ ? 0 : -PI;
    heading += randomSign() * random_->next() * MAX_HEADING_SWING;
    const double distance = randomFlowDistance();
    const Vector2 point = keepInside(from(distance, heading), distance, heading, MIN_FLOW_DISTANCE);
    // The search may have turned the heading, so the side is taken from the point really chosen.
    headingRight_ = point.x > position().x;
    return point;
}

FishIdleState::Vector2 FishIdleState::escapePoint(const Vector2& press) {
    // Points from the press through the fish, so the first try leads straight away from the
    // pointer.
    double heading = MathUtil::getAngle(press, position());
    Vector2 candidate = from(100 + random_->next() * 300, heading);
    const double sign = randomSign();
    for (int turn = 0; !insideSwimBounds(candidate) && turn < MAX_TURNS; ++turn) {
        heading += sign * 0.1;
        candidate = from(randomFlowDistance(), heading);
    }
    headingRight_ = candidate.x > press.x;
    return candidate;
}

FishIdleState::Vector2 FishIdleState::mouth() const {
    const Vector2 at = position();
    const auto& renderer = entity().renderer();
    if (!renderer) return at;
    const auto& picture = renderer->content();
    const double halfWidth = picture->getBounds(nullptr).width * std::abs(picture->scaleX()) / 2;
    // The sign of the scale is the facing that moveTo() set. A picture 80 wide at scale -0.5 puts
    // the mouth 20 to the left of the centre.
    return Vector2(at.x + (picture->scaleX() < 0 ? -halfWidth : halfWidth), at.y);
}

// Replaces whatever move is under way, starting from the current position; the old move's arrival
// is then never run.
void FishIdleState::moveTo(const Vector2& target, double velocity, Easing easing, Arrival arrival) {
    targetPoint_ = target;
    startMoveVelocity_ = velocity;
    // The nominal speed holds until the next step() measures the real one, so neighbours can react
    // to it at once.
    currentVelocity_ = velocity;
    const Vector2 start = position();
    double tilt = 0;
    bool facesRight = true;
    if (target.x >= start.x) {
        tilt = MathUtil::getAngle(start, target);
    } else {
        // Measured from the left point to the right one, because the picture is mirrored to face
        // left. A target straight to the left gives a tilt of 0, not half a turn, and the fish
        // stays upright.
        tilt = MathUtil::getAngle(target, start);
        facesRight = false;
    }
    if (const auto& renderer = entity().renderer()) {
        const auto& picture = renderer->content();
        const double scale = std::abs(picture->scaleX());
        picture->setScaleX(facesRight ? scale : -scale);
    }
    const double distance = std::hypot(target.x - start.x, target.y - start.y);
    moving_ = true;
    moveStart_ = start;
    // A zero duration makes the next advanceMotion() jump to the target and arrive.
    moveDuration_ = velocity > 0 ? distance / velocity * MS_PER_MOVE_PIXEL : 0;
    moveElapsed_ = 0;
    moveEasing_ = easing != nullptr ? easing : &motion::easing::Linear::easeNone;
    arrival_ = arrival;
    tilting_ = true;
    tiltStart_ = entity().rotation()->value;
    // Slower moves tilt less: at half of TILT_VELOCITY the fish takes half the angle.
    tiltTarget_ = tilt * (velocity / TILT_VELOCITY);
    tiltElapsed_ = 0;
}

void FishIdleState::advanceMotion() {
    ActorEntity& fish = entity();
    if (tilting_) {
        tiltElapsed_ += TICK_MS;
        const double t = std::min(tiltElapsed_ / TILT_DURATION, 1.0);
        fish.rotation()->value = tiltStart_ + (tiltTarget_ - tiltStart_) * motion::easing::Quad::easeOut(t);
        if (t >= 1) tilting_ = false;
    }
    if (!moving_) return;
    moveElapsed_ += TICK_MS;
    const double t = moveDuration_ > 0 ? std::min(moveElapsed_ / moveDuration_, 1.0) : 1.0;
    const double eased = moveEasing_(t);
    fish.position()->x = moveStart_.x + (targetPoint_.x - moveStart_.x) * eased;
    fish.position()->y = moveStart_.y + (targetPoint_.y - moveStart_.y) * eased;
    if (t >= 1) {
        // Cleared before arrive(), which starts the next move and sets it again; the other order
        // would leave the fish standing still.
        moving_ = false;
        arrive(arrival_);
    }
}

void FishIdleState::arrive(Arrival arrival) {
    switch (arrival) {
        case Arrival::THINK:
            moveTo(nextWayPoint(), normalVelocity_, randomEasing());
            break;
        case Arrival::END_ESCAPE:
            escaping_ = false;
            moveTo(nextWayPoint(false), normalVelocity_, randomEasing());
            break;
        case Arrival::FOLLOWED_NEIGHBOUR:
            // Still an escape: the fish swims one more leg at normal speed before END_ESCAPE lets
            // it follow neighbours again.
            moveTo(nextWayPoint(false), normalVelocity_, randomEasing(), Arrival::END_ESCAPE);
            break;
    }
}

void FishIdleState::escapeWith(const FishIdleState& neighbour) {
    escaping_ = true;
    const Vector2 from = neighbour.position();
    const Vector2& to = neighbour.targetPoint();
    // Swims parallel to the neighbour's remaining path and at its speed, but for no less than the
    // minimum distance.
    const double distance = std::max(std::hypot(to.x - from.x, to.y - from.y), MIN_FLOW_DISTANCE);
    const double heading = MathUtil::getAngle(from, to);
    const Vector2 point = keepInside(this->from(distance, heading), distance, heading, MIN_FLOW_DISTANCE);
    headingRight_ = point.x > position().x;
    moveTo(point, neighbour.startMoveVelocity(), &motion::easing::Sine::easeInOut, Arrival::FOLLOWED_NEIGHBOUR);
}

void FishIdleState::onPressAt(const Vector2& press) {
    if (MathUtil::distance2(press, position()) >= POINTER_ESCAPE_RADIUS_SQ) return;
    // A fish already fleeing fast keeps its course, while one on a slow leg of its escape can be
    // startled again.
    if (escaping_ && currentVelocity_ >= FAST_ESCAPE_VELOCITY) return;
    escaping_ = true;
    moveTo(escapePoint(press), escapeVelocity_, &motion::easing::Quad::easeInOut, Arrival::END_ESCAPE);
}

void FishIdleState::onPress(platform::display::Event& event) {
    const auto* press = dynamic_cast<const platform::display::PointerEvent*>(&event);
    if (press == nullptr) return;
    // Stage coordinates are brought into those of the layer the fish swim in, so they compare with
    // position().
    const auto point = loc().backLayer->content()->globalToLocal({press->stageX(), press->stageY()});
    onPressAt(Vector2(point.x, point.y));
}

void FishIdleState::step() {
    advanceMotion();
    const Vector2 at = position();
    // Pixels moved in this tick: a shift of (3, 4) gives 5. It has to follow advanceMotion() and
    // come before lastPosition_ is updated.
    currentVelocity_ = std::hypot(at.x - lastPosition_.x, at.y - lastPosition_.y);
    animationSpeed_ = STILL_ANIMATION_SPEED + currentVelocity_ / TILT_VELOCITY * 3;
    lastPosition_ = at;
    if (!escaping_ && school_) {
        for (const FishIdleState* other : *school_) {
            if (other == this || other->currentVelocity() <= NEIGHBOUR_ESCAPE_SPEED) continue;
            if (MathUtil::distance2(other->position(), at) >= NEIGHBOUR_ESCAPE_RADIUS_SQ) continue;
            escapeWith(*other);
            // The first fast neighbour in the list decides, and a fish that starts to flee
            // releases no bubble in this tick.
            return;
        }
    }
    if (random_->next() > 1 - BUBBLE_CHANCE) {
        if (auto* bubbles = airbubbles::AirBubblesController::find(*engine())) bubbles->addBubblesToPoint(mouth(), 1);
    }
}

void FishIdleState::onInitialize() {
    ActorState::onInitialize();
    events().registerNativeEvent(*loc().content, platform::display::Event::POINTER_DOWN, bind(&FishIdleState::onPress));
    moveTo(nextWayPoint(), normalVelocity_, &motion::easing::Linear::easeNone);
    // Drawn after the first move is set, so the second leg's side does not depend on the first.
    headingRight_ = random_->next() > 0.5;
    // Keeps the first step() from measuring a jump from the initial value as speed.
    lastPosition_ = position();
    if (school_) school_->push_back(this);
    addFrameListener(bind(&FishIdleState::step));
}

void FishIdleState::onDispose() {
    // The school holds plain pointers, so a fish must leave it here, or the others' step() would
    // read a fish that is gone.
    if (school_) school_->erase(std::remove(school_->begin(), school_->end(), this), school_->end());
    ActorState::onDispose();
}

}  // namespace boltreef::game::location::elements::fish
