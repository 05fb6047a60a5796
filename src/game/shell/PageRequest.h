#pragma once
#include <functional>
#include <string>

#include "game/shell/AppParameters.h"

namespace boltreef::game::shell {

// What the page's address asks the game to open instead of the start screen: a level
// ("vessik_level=N"), or a level that plays its stored walkthrough ("vessik_walk=N"), so that
// a stuck player can watch the solution. Only the game's own parameters are checked: any other
// name that starts with "vessik_" is a mistake, the site's other parameters are its business.
// Anything wrong (no value, not a whole number, no such level, a level without a walkthrough,
// a parameter repeated, both at once) sets the whole request aside: the start screen opens.
struct PageRequest {
    enum class Kind { START_SCREEN, LEVEL, WALKTHROUGH };

    Kind kind = Kind::START_SCREEN;
    int level = 0;
    // Why the page's parameters were set aside, as one line for the log; empty when they
    // were not (or there were none).
    std::string problem;

    // `levelCount`: the levels 1 to levelCount exist; `hasWalkthrough(n)`: level n carries one.
    static PageRequest read(const AppParameters& params, int levelCount, const std::function<bool(int)>& hasWalkthrough);
};

}  // namespace boltreef::game::shell
