#pragma once
#include <string>

namespace boltreef::engine::components {

// Which way an actor is turned, in radians (positive clockwise on screen). Shared
// like Position between body and renderers.
class Rotation {
public:
    double value = 0;  // radians

    Rotation() = default;
    explicit Rotation(double radians) : value(radians) {}

    static Rotation fromDegrees(double degrees);
    double degrees() const;

    // "Rotation[value]"
    std::string toString() const;

    bool operator==(const Rotation&) const = default;
};

}  // namespace boltreef::engine::components
