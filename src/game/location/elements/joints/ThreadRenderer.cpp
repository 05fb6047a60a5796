/*
 * Stretches one picture between the joint's anchors, once on initialisation and then every frame.
 * When the joint has ended, update unhooks itself and leaves the rest to fadeOut.
 */
#include "game/location/elements/joints/ThreadRenderer.h"

#include <cmath>

#include "common/errors/ContractErrors.h"
#include "common/geometry/MathUtil.h"
#include "game/location/LocationTemplates.h"
#include "physics/joints/DistanceJoint.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::location::elements::joints {

// The width is measured before any stretching, as the unit for later scaling.
ThreadRenderer::ThreadRenderer(std::shared_ptr<physics::joints::DistanceJoint> joint)
    : SpriteRenderer(LocationTemplates::instantiate(GRAPHIC)), joint_(std::move(joint)), lineWidth_(sprite()->width()) {
    if (!joint_) throw common::errors::NullPointerError();
}

void ThreadRenderer::onInitialize() {
    SpriteRenderer::onInitialize();
    addFrameListener(bind(&ThreadRenderer::update));
    update();
}

void ThreadRenderer::update() {
    if (joint_->isDisposed() || joint_->boxJoint() == nullptr) {
        // Unhooking first keeps later frames from scheduling the fade again.
        removeProcessor(bind(&ThreadRenderer::update));
        addDelayedCall(hideDelay_, bind(&ThreadRenderer::fadeOut));
        return;
    }
    const auto a = joint_->anchorA();
    const auto b = joint_->anchorB();
    const auto& picture = content();
    picture->setPosition(a.x, a.y);
    // A picture 50 wide between anchors (0, 0) and (60, 80), 100 apart, gets scale 2.
    picture->setScaleX(std::hypot(b.x - a.x, b.y - a.y) / lineWidth_);
    picture->setRotation(common::geometry::MathUtil::getAngle(b.x - a.x, b.y - a.y) * 180 / M_PI);
}

void ThreadRenderer::fadeOut() {
    tween(content(), FADE_DURATION).to("alpha", 0).onComplete(guard([this] {
        // The renderer may have lost its parent while the fade ran.
        if (parent() != nullptr) removeSelf();
    }));
}

}  // namespace boltreef::game::location::elements::joints
