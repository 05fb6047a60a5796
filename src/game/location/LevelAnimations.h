#pragma once
#include <string>

namespace boltreef::game::location {

// The animations level elements show come prerendered from the bitmap cache, filled by the
// application's cache job while the menus show. A level played without the menus (the command
// line, tests, benchmarks) renders each animation it shows, once, when it first needs it.
class LevelAnimations {
public:
    LevelAnimations() = delete;

    // Renders `kind` into the cache unless it is there already, is not drawn, or the cache job is
    // still at work (it fills the cache itself). True when the cache holds frames of the kind.
    static bool ensureRendered(const std::string& kind);
};

}  // namespace boltreef::game::location
