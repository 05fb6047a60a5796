#pragma once
#include <memory>
#include <vector>

#include "common/geometry/Vector2.h"
#include "common/utils/Random.h"
#include "game/location/ActorState.h"

namespace boltreef::platform::display {
class Event;
}

namespace boltreef::game::location::elements::fish {

// A fish of the school: wanders left and right in gentle eased curves, flees from a press near it,
// follows a neighbour that darts past, and now and then breathes out a bubble. Pure decoration: it
// draws from the school's own random generator and touches no body.
class FishIdleState : public ActorState {
public:
    using Vector2 = common::geometry::Vector2;
    using Easing = double (*)(double);
    using School = std::vector<FishIdleState*>;

    static constexpr double STILL_ANIMATION_SPEED = 2;   // tail frames per tick
    static constexpr double START_ANIMATION_SPEED = 9;
    static constexpr double TILT_VELOCITY = 10;           // pixels per tick that tilt the fish fully
    static constexpr double MIN_FLOW_DISTANCE = 50;
    static constexpr double FLOW_DISTANCE_RANGE = 200;
    static constexpr double POINTER_ESCAPE_RADIUS_SQ = 9000;
    static constexpr double NEIGHBOUR_ESCAPE_SPEED = 3;   // pixels per tick
    static constexpr double NEIGHBOUR_ESCAPE_RADIUS_SQ = 10000;
    static constexpr double FAST_ESCAPE_VELOCITY = 200;   // an escaping fish this fast ignores presses
    static constexpr double BUBBLE_CHANCE = 0.02;         // per tick
    static constexpr double MS_PER_MOVE_PIXEL = 33;       // of a move: distance / velocity x this
    static constexpr double TILT_DURATION = 300;          // milliseconds
    static constexpr double DIRECTION_CHANGE_CHANCE = 0.2;
    static constexpr double MAX_HEADING_SWING = 0.7 * 3.14159265358979323846 / 4;
    static constexpr double BOUNDS_LEFT = -50, BOUNDS_TOP = -50, BOUNDS_RIGHT = 750, BOUNDS_BOTTOM = 575;

    enum class Arrival { THINK, END_ESCAPE, FOLLOWED_NEIGHBOUR };

    FishIdleState(std::shared_ptr<School> school, std::shared_ptr<common::utils::Random> random);

    std::string_view className() const override { return "FishIdleState"; }

    double currentVelocity() const { return currentVelocity_; }
    void setCurrentVelocity(double velocity) { currentVelocity_ = velocity; }
    double animationSpeed() const { return animationSpeed_; }
    const Vector2& targetPoint() const { return targetPoint_; }
    void setTargetPoint(const Vector2& point) { targetPoint_ = point; }
    bool isEscaping() const { return escaping_; }
    double startMoveVelocity() const { return startMoveVelocity_; }
    bool headingRight() const { return headingRight_; }
    void setHeadingRight(bool right) { headingRight_ = right; }
    double normalVelocity() const { return normalVelocity_; }
    double escapeVelocity() const { return escapeVelocity_; }
    // Where the fish's picture breathes out: half its width ahead of it.
    Vector2 mouth() const;

    static bool insideSwimBounds(const Vector2& point);
    // The next target of a calm swim, inside the swim bounds; the heading may turn round.
    Vector2 nextWayPoint(bool allowDirectionChange = true);
    // `candidate` (at `distance` on `heading` from the fish), or the nearest try inside the bounds.
    Vector2 keepInside(Vector2 candidate, double distance, double heading, double minimum);
    // Away from a press at `press`, inside the swim bounds.
    Vector2 escapePoint(const Vector2& press);

    void moveTo(const Vector2& target, double velocity, Easing easing, Arrival arrival = Arrival::THINK);
    // A press at `press` (fish-layer coordinates) near the fish makes it flee.
    void onPressAt(const Vector2& press);
    // Swims off along `neighbour`'s course.
    void escapeWith(const FishIdleState& neighbour);
    // One tick of swimming (the motion, then the look around).
    void step();

protected:
    void onInitialize() override;
    void onDispose() override;

private:
    void onPress(platform::display::Event& event);
    void advanceMotion();
    void arrive(Arrival arrival);
    Easing randomEasing();
    double randomSign();
    double randomFlowDistance();
    Vector2 from(double distance, double heading) const;
    Vector2 position() const;

    std::shared_ptr<School> school_;
    std::shared_ptr<common::utils::Random> random_;
    double normalVelocity_;
    double escapeVelocity_;
    double currentVelocity_ = 0;
    double animationSpeed_ = START_ANIMATION_SPEED;
    bool headingRight_ = true;
    bool escaping_ = false;
    Vector2 lastPosition_;
    Vector2 targetPoint_;
    double startMoveVelocity_ = 0;

    // The move under way: eased from moveStart_ to targetPoint_, and the tilt towards its course.
    bool moving_ = false;
    Vector2 moveStart_;
    double moveDuration_ = 0;
    double moveElapsed_ = 0;
    Easing moveEasing_ = nullptr;
    Arrival arrival_ = Arrival::THINK;
    bool tilting_ = false;
    double tiltStart_ = 0;
    double tiltTarget_ = 0;
    double tiltElapsed_ = 0;
};

}  // namespace boltreef::game::location::elements::fish
