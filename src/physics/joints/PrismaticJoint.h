#pragma once

#include <optional>

#include "physics/joints/JointBase.h"

class b2PrismaticJoint;

namespace boltreef::physics::joints {

// A slider. With left limit, body pin point and right limit all given, the joint body slides along the line
// through the pin point parallel to left - right, as far as the left limit one way and the right limit the
// other. Otherwise a free slider along `axis`. Removes itself from its owner when either body is disposed.
class PrismaticJoint : public JointBase {
public:
    PrismaticJoint(BodyPtr pinBody, BodyPtr jointBody, const Vector2& anchor, const Vector2& axis,
                   std::optional<Vector2> leftLimit = std::nullopt, std::optional<Vector2> bodyPinPoint = std::nullopt,
                   std::optional<Vector2> rightLimit = std::nullopt);

    std::string_view className() const override { return "PrismaticJoint"; }

    const BodyPtr& pinBody() const { return pinBody_; }
    const BodyPtr& jointBody() const { return jointBody_; }
    const Vector2& anchor() const { return anchor_; }
    const Vector2& axis() const { return axis_; }
    const std::optional<Vector2>& leftLimit() const { return leftLimit_; }
    const std::optional<Vector2>& bodyPinPoint() const { return bodyPinPoint_; }
    const std::optional<Vector2>& rightLimit() const { return rightLimit_; }
    b2PrismaticJoint* prismaticJoint() const;

protected:
    void onInitialize() override;

private:
    BodyPtr pinBody_;
    BodyPtr jointBody_;
    Vector2 anchor_;
    Vector2 axis_;
    std::optional<Vector2> leftLimit_;
    std::optional<Vector2> bodyPinPoint_;
    std::optional<Vector2> rightLimit_;
};

}  // namespace boltreef::physics::joints
