#pragma once

#include <string>

namespace boltreef::physics {

// Surface and mass properties of a solid fixture. Named materials come from the game configuration.
struct Material {
    std::string name;
    double density = 0;      // engine mass per engine area unit
    double friction = 0;
    double restitution = 0;

    Material() = default;
    Material(double density_, double friction_, double restitution_)
        : density(density_), friction(friction_), restitution(restitution_) {}
};

}  // namespace boltreef::physics
