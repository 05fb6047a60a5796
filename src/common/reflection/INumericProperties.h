#pragma once
#include <string_view>

namespace boltreef::common::reflection {

// Numeric properties reachable by name ("x", "alpha", "volume", ...): what tweens
// animate. Unknown names raise ItemNotFoundError naming the property.
class INumericProperties {
public:
    virtual ~INumericProperties() = default;
    virtual bool hasNumericProperty(std::string_view name) const = 0;
    virtual double getNumericProperty(std::string_view name) const = 0;
    virtual void setNumericProperty(std::string_view name, double value) = 0;
};

}  // namespace boltreef::common::reflection
