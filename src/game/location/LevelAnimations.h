#pragma once
#include <string>
#include <vector>

namespace boltreef::game::location {

// The animations level elements show come prerendered from the bitmap cache. A level built without
// the menus (the command line, tests, benchmarks) renders the ones it needs first, at once.
class LevelAnimations {
public:
    LevelAnimations() = delete;

    // The clip kinds the built elements play.
    static const std::vector<std::string>& kinds();
    // Renders every kind that is drawn and not yet in the cache. Returns how many were rendered.
    static int prerender();
};

}  // namespace boltreef::game::location
