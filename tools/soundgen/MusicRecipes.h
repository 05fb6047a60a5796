#pragma once
#include <vector>

#include "EffectRecipes.h"

namespace boltreef::tools::soundgen {

// The two background loops, each rendered on a circular wave so that it repeats
// without a seam.
std::vector<Recipe> musicRecipes();

}  // namespace boltreef::tools::soundgen
