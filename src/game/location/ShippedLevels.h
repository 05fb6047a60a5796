#pragma once
#include <vector>

namespace boltreef::game::location {

// The game's levels that are real puzzles: those of the sequence whose document carries a
// recorded walkthrough. The level checks and benchmarks run over these, and grow with them.
class ShippedLevels {
public:
    ShippedLevels() = delete;

    // Numbers from 1 to the sequence's length, in order.
    static std::vector<int> withWalkthrough();
};

}  // namespace boltreef::game::location
