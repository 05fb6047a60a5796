#pragma once
#include "common/geometry/Vector2.h"

namespace boltreef::game::location::walkthrough {

// What the cannon's aiming and firing actions need of the loaded cannon's state.
class ICannonTarget {
public:
    using Vector2 = common::geometry::Vector2;

    virtual ~ICannonTarget() = default;

    // The aiming point, in the fore layer's coordinates.
    virtual Vector2 mousePos() const = 0;
    virtual void setMousePos(const Vector2& point) = 0;

    virtual Vector2 cannonPosition() const = 0;
    virtual double cannonRotation() const = 0;  // radians
    virtual Vector2 shellPosition() const = 0;
    virtual double shellAngle() const = 0;      // radians
    virtual double currentPower() const = 0;    // pixels per second

    // Fires from exactly this configuration, whatever the aiming shows.
    virtual void fire(const Vector2& cannonPosition, double cannonRotation, const Vector2& shellPosition,
                      double shellAngle, double power) = 0;
};

}  // namespace boltreef::game::location::walkthrough
