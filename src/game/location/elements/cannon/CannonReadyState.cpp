/*
 * Holds a loaded shell at the muzzle while the barrel follows the pointer, and hands both over to
 * the firing state. Setup waits for a delayed call; then a timer samples the pointer, and a frame
 * listener turns the barrel and adjusts the power by small steps. Both aiming and firing go
 * through configure, which sets the whole pose and derives the start velocity from it. Pointer
 * moves and the click are recorded as actions. Across all loaded cannons a shared count keeps the
 * level's content closed to the mouse.
 */
#include "game/location/elements/cannon/CannonReadyState.h"

#include <cmath>

#include "common/geometry/MathUtil.h"
#include "engine/rendering/BitmapClipRenderer.h"
#include "engine/scene/VectorLayer.h"
#include "game/data/GameplayConfig.h"
#include "game/data/Materials.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/location/elements/cannon/CannonData.h"
#include "game/location/elements/cannon/CannonFireAction.h"
#include "game/location/elements/cannon/CannonFireState.h"
#include "game/location/elements/cannon/PathRenderer.h"
#include "game/location/walkthrough/UpdateCannonAction.h"
#include "media/Sounds.h"
#include "physics/PhysicsBody.h"
#include "physics/PhysicsWorld.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"

namespace boltreef::game::location::elements::cannon {

using common::geometry::MathUtil;
using common::geometry::Vector2;

// Shared by all ready cannons: the content takes the mouse again when the last counted one is
// disposed.
int CannonReadyState::cannonsCount_ = 0;

CannonReadyState::CannonReadyState(std::shared_ptr<ActorEntity> shell) : shell_(std::move(shell)) {}

double CannonReadyState::deviationTowards(double restRotation, const Vector2& d) {
    // Rotation 0 points up, which is -PI/2 as a direction angle with y downwards. At rest 0, a
    // pointer straight above gives a difference of 0; one level with the cannon on the right gives
    // PI/2, which is then cut to MAX_DEVIATION if that is smaller.
    const double restNormal = restRotation - MathUtil::PI / 2;
    return MathUtil::claimRange(MathUtil::angleDiff(restNormal, MathUtil::getAngle(d.x, d.y)), -MAX_DEVIATION, MAX_DEVIATION);
}

double CannonReadyState::powerFor(double distance, double cannonPower) {
    // Power grows in line with distance: STAGE_HEIGHT * FULL_POWER_REACH gives exactly
    // cannonPower, and twice that gives double, as there is no upper limit here. Close to the
    // cannon the factor stops at MIN_POWER_FACTOR.
    return std::max(distance / STAGE_HEIGHT / FULL_POWER_REACH, MIN_POWER_FACTOR) * cannonPower;
}

const CannonData& CannonReadyState::cannonData() const {
    auto data = entity().getComponentByType<CannonData>();
    if (!data) throw common::errors::ItemNotFoundError(entity().toString() + " has no CannonData");
    return *data;
}

Vector2 CannonReadyState::cannonPosition() const { return Vector2::fromPoint(*entity().position()); }
double CannonReadyState::cannonRotation() const { return entity().rotation()->value; }
Vector2 CannonReadyState::shellPosition() const { return Vector2::fromPoint(*shell_->position()); }
double CannonReadyState::shellAngle() const { return shell_->rotation()->value; }

void CannonReadyState::onInitialize() {
    ActorState::onInitialize();
    GameLocation& level = loc();
    if (!level.walkthroughMode) {
        ++cannonsCount_;
        counted_ = true;
        // The content is remembered weakly, because at disposal it may be gone and must not be
        // kept alive by this state.
        blockedContent_ = level.content;
        level.content->setMouseChildren(false);
    }
    // Loading starts in a contact callback, and Box2D does not allow bodies to be created or
    // switched while it is stepping, so that work is put off.
    addDelayedCall(0, bind(&CannonReadyState::setUp));
}

void CannonReadyState::onDispose() {
    // Only a state that raised the count lowers it, and once at most. With two loaded cannons the
    // first disposal leaves 1 and the content stays closed.
    if (counted_) {
        counted_ = false;
        auto content = blockedContent_.lock();
        if (--cannonsCount_ == 0 && content) content->setMouseChildren(true);
    }
    ActorState::onDispose();
}

void CannonReadyState::setUp() {
    if (shell_->isDisposed()) return;
    GameLocation& level = loc();
    ActorEntity& cannon = entity();
    // An inactive body takes no part in the simulation, so gravity and contacts leave the shell
    // where aiming puts it.
    if (const auto& body = shell_->body()) body->setActive(false);
    if (const auto& picture = shell_->renderer()) picture->setVisible(false);
    bodyPosition_ = cannonPosition();
    cannon.setBody(createBody(BODY, &appData().materials().cannon));
    auto ready = level.createAnimation(READY_ANIMATION);
    ready->playForward();
    cannon.setRenderer(ready);
    path_ = std::make_shared<PathRenderer>();
    path_->setLayer(level.foreLayer);
    path_->setEndDistance(PATH_LENGTH);
    addComponent(path_);
    // In walkthrough mode this state reads neither pointer nor clicks; the frame listener below
    // still runs.
    if (!level.walkthroughMode) {
        addTimer(SAMPLING_PERIOD, bind(&CannonReadyState::samplePointer));
        if (platform::display::Stage* stage = level.content->stage()) {
            events().registerNativeEvent(*stage, platform::display::Event::CLICK, bind(&CannonReadyState::onStageClick));
        }
    }
    addFrameListener(bind(&CannonReadyState::aim));
    setUp_ = true;
}

void CannonReadyState::samplePointer() {
    GameLocation& level = loc();
    platform::display::Stage* stage = level.content->stage();
    if (stage == nullptr) return;
    const platform::display::Point local = level.foreLayer->content()->globalToLocal(stage->pointerPosition());
    // Whole units keep tiny moves out of the record: 120.7 and 120.2 both become 120, and the
    // check below drops the repeat.
    const Vector2 sampled(std::trunc(local.x), std::trunc(local.y));
    if (sampled.x == mousePos_.x && sampled.y == mousePos_.y) return;
    mousePos_ = sampled;
    level.recordAction(std::make_shared<walkthrough::UpdateCannonAction>(*this));
}

void CannonReadyState::onStageClick(platform::display::Event& /*event*/) {
    // One shot per load: a second click before the shot runs would name a state that is gone by then.
    if (fireRecorded_) return;
    fireRecorded_ = true;
    loc().recordAction(std::make_shared<CannonFireAction>(*this));
}

// Needs the cannon's body, as the muzzle is a fixed point in body coordinates that turns with the
// barrel.
Vector2 CannonReadyState::muzzle() const {
    Vector2 point;
    entity().body()->toWorldPoint(TARGET_LOCAL_POS, point);
    return point;
}

void CannonReadyState::aim() {
    if (shell_->isDisposed()) return;
    ActorEntity& cannon = entity();
    // Measured from the cannon's position saved at setup, in the same coordinates as the sampled
    // pointer.
    const Vector2 d(mousePos_.x - bodyPosition_.x, mousePos_.y - bodyPosition_.y);
    const double restRotation = cannonData().initialRotation;
    const double targetRotation = restRotation + deviationTowards(restRotation, d);
    const double current = cannon.rotation()->value;
    // Each frame covers a fixed share of what is left: with a share of 0.1, going from 0 to 1
    // gives 0.1, then 0.19. The barrel slows as it gets near, and the power below follows in the
    // same way.
    const double rotation = current + MathUtil::angleDiff(current, targetRotation) * ROTATION_SMOOTHING;
    const double targetPower = powerFor(std::hypot(d.x, d.y), gameplayConfig().cannonPower);
    const double power = currentPower_ + (targetPower - currentPower_) * ROTATION_SMOOTHING;

    // The barrel turns first, so the shell sits at the muzzle the line starts from.
    cannon.rotation()->value = rotation;
    cannon.body()->applyRotation();
    const auto& shellBody = shell_->body();
    if (shellBody) {
        shellBody->setWorldCenter(muzzle());
        // Copies the body's new place back to the shell's entity; shellPosition() and shellAngle()
        // below read it from there.
        shellBody->updateComponent();
    }
    configure(cannonPosition(), rotation, shellPosition(), shellAngle(), power);
}

// Sets the full pose from its arguments alone, so the same numbers give the same start velocity
// whatever the aiming did before. The entities are written first, then their bodies and the
// cannon's picture are updated from them.
void CannonReadyState::configure(const Vector2& cannonAt, double cannonRotation, const Vector2& shellAt, double shellAngle,
                                 double power) {
    ActorEntity& cannon = entity();
    cannon.position()->x = cannonAt.x;
    cannon.position()->y = cannonAt.y;
    cannon.rotation()->value = cannonRotation;
    if (const auto& body = cannon.body()) {
        body->applyPosition();
        body->applyRotation();
    }
    if (const auto& picture = cannon.renderer()) picture->render();

    shell_->position()->x = shellAt.x;
    shell_->position()->y = shellAt.y;
    shell_->rotation()->value = shellAngle;
    if (const auto& body = shell_->body()) {
        body->applyPosition();
        body->applyRotation();
        // The shell is moved by hand, so speed left from its fall must not carry over into the
        // shot.
        body->setLinearVelocity(Vector2::NULL_VECTOR);
        body->setAngularVelocity(0);
    }

    currentPower_ = power;
    if (const auto& body = cannon.body()) {
        // The barrel's own up direction is turned into world space and scaled by power: at
        // rotation 0 and power 10 the result is (0, -10).
        body->toWorldVector(Vector2(0, -1), startVelocity_);
        startVelocity_.x *= power;
        startVelocity_.y *= power;
        // The line uses the same velocity that the shot will get, along with the world's gravity.
        if (path_) path_->drawPath(muzzle(), startVelocity_, world().gravity());
    }
}

void CannonReadyState::fire(const Vector2& cannonAt, double cannonRotation, const Vector2& shellAt, double shellAngle,
                            double power) {
    app().sound().play(media::Sounds::cannon_shoots);
    // Must run before the state change, since it works out the startVelocity_ passed on below.
    configure(cannonAt, cannonRotation, shellAt, shellAngle, power);
    // This replaces the current state, so it stays the last step; the new state takes its own
    // share in the shell.
    entity().setState(std::make_shared<CannonFireState>(shell_, startVelocity_));
}

}  // namespace boltreef::game::location::elements::cannon
