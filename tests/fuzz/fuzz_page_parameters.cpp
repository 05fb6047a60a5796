// The page's address at start-up: whatever it holds, the game opens a level that exists or the
// start screen, and says why in one short printable line when it sets the parameters aside.
#include <algorithm>
#include <string>

#include "FuzzSupport.h"
#include "game/shell/AppParameters.h"
#include "game/shell/PageRequest.h"

using boltreef::fuzz::check;
using boltreef::game::shell::AppParameters;
using boltreef::game::shell::PageRequest;

// Reads the input as a page address and holds the resulting request against the parameters it came
// from. Nothing is caught here, so an exception from reading the address counts as a failure too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int LEVELS = 30;
    const std::string address(boltreef::fuzz::asText(data, size));
    const AppParameters params = AppParameters::fromPageAddress(address);
    // Levels 7, 14, 21 and 28 have no walkthrough, so both answers occur within the 30 levels.
    const auto hasWalkthrough = [](int level) { return level % 7 != 0; };
    const PageRequest request = PageRequest::read(params, LEVELS, hasWalkthrough);

    if (request.kind == PageRequest::Kind::START_SCREEN) {
        check(request.level == 0, "the start screen names no level");
    } else {
        check(request.level >= 1 && request.level <= LEVELS, "only a level that exists opens");
        check(request.problem.empty(), "a level opens only when nothing was wrong");
        const bool walk = request.kind == PageRequest::Kind::WALKTHROUGH;
        const auto& values = params.values();
        const char* key = walk ? AppParameters::WALK_KEY : AppParameters::USER_LEVEL_KEY;
        const char* other = walk ? AppParameters::USER_LEVEL_KEY : AppParameters::WALK_KEY;
        // An address that holds both keys must therefore end at the start screen.
        check(values.contains(key) && !values.contains(other), "the level comes from its own parameter alone");
        // Relies on the check above, which aborts when the key is missing, so at() finds it.
        check(std::stoi(values.at(key)) == request.level, "the level is the number written");
        check(!walk || hasWalkthrough(request.level), "a walkthrough plays only where there is one");
    }
    check(request.problem.size() < 400, "the warning is one short line");
    // Accepts 0x20 to 0x7E only, so a line break fails as well, which keeps the warning to one
    // line. An empty problem passes.
    check(std::all_of(request.problem.begin(), request.problem.end(),
                      [](unsigned char c) { return c >= 0x20 && c < 0x7F; }),
          "the warning is printable");
    return 0;
}
