#pragma once
#include <memory>

#include "common/geometry/Vector2.h"
#include "game/location/ActorState.h"
#include "game/location/walkthrough/ICannonTarget.h"

namespace boltreef::platform::display {
class DisplayContainer;
class Event;
}  // namespace boltreef::platform::display

namespace boltreef::game::location::elements::cannon {

class CannonData;
class PathRenderer;

// A loaded cannon being aimed: the barrel turns towards the aiming point (within MAX_DEVIATION of its
// rest direction), the launch speed follows the point's distance, and the trajectory line shows the
// shot. The pointer is sampled every 3 ticks and a click anywhere fires; both are recorded actions,
// and in a replay only the recorded actions move the aim.
class CannonReadyState : public ActorState, public walkthrough::ICannonTarget {
public:
    static constexpr double MAX_DEVIATION = 0.942477796076938;  // 0.3 pi: 54 degrees
    static constexpr double ROTATION_SMOOTHING = 0.25;
    static constexpr Vector2 TARGET_LOCAL_POS{0, -25};  // the muzzle, in the cannon body's coordinates
    static constexpr double STAGE_HEIGHT = 525;
    static constexpr double FULL_POWER_REACH = 0.9;   // of the stage height: the distance of cannonPower
    static constexpr double MIN_POWER_FACTOR = 0.4;
    static constexpr double SAMPLING_PERIOD = 100;    // milliseconds
    static constexpr double PATH_LENGTH = 750;        // pixels
    static constexpr const char* BODY = "McCannonReadyBody";
    static constexpr const char* READY_ANIMATION = "McCannonReady";

    explicit CannonReadyState(std::shared_ptr<ActorEntity> shell);

    std::string_view className() const override { return "CannonReadyState"; }

    // Loaded cannons that take the player's pointer (outside replays).
    static int cannonsCount() { return cannonsCount_; }

    // The barrel's turn from its rest direction towards an aiming point at offset `d` from the
    // cannon, held within MAX_DEVIATION.
    static double deviationTowards(double restRotation, const Vector2& d);
    // The launch speed an aiming point at `distance` asks for.
    static double powerFor(double distance, double cannonPower);

    Vector2 mousePos() const override { return mousePos_; }
    void setMousePos(const Vector2& point) override { mousePos_ = point; }
    Vector2 cannonPosition() const override;
    double cannonRotation() const override;
    Vector2 shellPosition() const override;
    double shellAngle() const override;
    double currentPower() const override { return currentPower_; }
    void fire(const Vector2& cannonPosition, double cannonRotation, const Vector2& shellPosition, double shellAngle,
              double power) override;

    const CannonData& cannonData() const;
    const std::shared_ptr<ActorEntity>& shell() const { return shell_; }
    // From the tick after loading on: the shell is held at the muzzle and the line is drawn.
    bool isSetUp() const { return setUp_; }
    const Vector2& startVelocity() const { return startVelocity_; }
    const std::shared_ptr<PathRenderer>& pathRenderer() const { return path_; }

protected:
    void onInitialize() override;
    void onDispose() override;

private:
    void setUp();
    void samplePointer();
    void onStageClick(platform::display::Event& event);
    void aim();
    void configure(const Vector2& cannonPosition, double cannonRotation, const Vector2& shellPosition, double shellAngle,
                   double power);
    Vector2 muzzle() const;

    static int cannonsCount_;

    std::shared_ptr<ActorEntity> shell_;
    std::shared_ptr<PathRenderer> path_;
    // The level's picture whose taps this cannon holds back while it is counted.
    std::weak_ptr<platform::display::DisplayContainer> blockedContent_;
    bool counted_ = false;
    double currentPower_ = 0;
    Vector2 bodyPosition_;
    Vector2 mousePos_;
    Vector2 startVelocity_;
    bool setUp_ = false;
    bool fireRecorded_ = false;
};

}  // namespace boltreef::game::location::elements::cannon
