#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Wave.h"

namespace boltreef::tools::soundgen {

struct Recipe {
    std::string name;             // file name without ".wav"; the game's sound name
    std::function<Wave()> render;
};

// The short effects: underwater, soft-edged, quick to start.
std::vector<Recipe> effectRecipes();

}  // namespace boltreef::tools::soundgen
