#pragma once
#include <string>

namespace boltreef::engine::components {

// An actor's size in stage pixels.
class Size {
public:
    double width = 1;
    double height = 1;

    Size() = default;
    Size(double widthValue, double heightValue) : width(widthValue), height(heightValue) {}

    // "Size[width, height]"
    std::string toString() const;

    bool operator==(const Size&) const = default;
};

}  // namespace boltreef::engine::components
