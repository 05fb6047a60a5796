#pragma once
#include <functional>
#include <memory>
#include <string>

#include "motion/ITweenProperty.h"

namespace boltreef::motion::motion_internal {

using PropertyFactory = std::function<std::unique_ptr<ITweenProperty>()>;

// The table of special property names ("$scale", "$volume", "$filter"), filled on first use.
void registerSpecialProperty(std::string name, PropertyFactory factory);
// The special property of that name, else nullptr.
std::unique_ptr<ITweenProperty> createSpecialProperty(const std::string& name);

}  // namespace boltreef::motion::motion_internal
