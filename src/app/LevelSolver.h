#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace boltreef::game::data {
class LevelModel;
}
namespace boltreef::platform {
class ManualRuntime;
}

namespace boltreef::app {

// Finds a walkthrough for a level by trying: taps on the level's tappable elements at a grid of
// ticks, one tap first, then the most promising tap lists grown by one more tap, until a run wins
// with all three way points. A run in which a cannon got loaded is grown by a shot instead: the
// barrel's turn from its rest direction and the launch speed on a grid, within the aiming limit.
// Prints the walkthrough found (or the best try) and the result line.
class LevelSolver {
public:
    static constexpr int TICK_STEP = 6;       // ticks between tried tap times
    static constexpr int FIRST_TICK = 4;      // the first tick a player can tap in
    static constexpr int MAX_TAPS = 4;
    static constexpr std::size_t BEAM = 6;    // tap lists kept from one round to the next
    static constexpr int SHOT_DEGREES_STEP = 6;
    static constexpr int SHOT_POWER_MIN = 200;  // pixels per second: the cannon's least power
    static constexpr int SHOT_POWER_MAX = 1000;
    static constexpr int SHOT_POWER_STEP = 50;
    static constexpr int AIM_TICKS = 30;      // from the aim to the shot: the barrel has turned by then

    struct Tap {
        std::uint32_t tick;
        std::string path;
    };
    // A cannon shot: the barrel's turn from its rest direction, and the launch speed.
    struct Shot {
        double deviation;  // radians
        double power;      // pixels per second
    };
    // A cannon action the run recorded, in its stored form.
    struct Recorded {
        std::uint32_t tick;
        std::string xml;
    };
    struct Trial {
        std::vector<Tap> taps;
        std::optional<Shot> shot;
        std::vector<Recorded> cannonActions;
        bool won = false;
        bool failed = false;
        bool loaded = false;  // a cannon held a load and was not fired
        std::uint32_t loadedTick = 0;
        int wayPoints = 0;
        int score = 0;
        std::uint32_t endTick = 0;
        double closest = 1e9;  // nearest the nut came to a bolt, pixels
        double rank() const;
    };

    LevelSolver(std::shared_ptr<game::data::LevelModel> level, platform::ManualRuntime& runtime, int maxTicks);

    // 0 when a walkthrough winning with 3 way points was found, 1 otherwise.
    int run();

    // Plays the level with these taps (and this shot at the first loaded cannon) and reports how it went.
    Trial play(const std::vector<Tap>& taps, const std::optional<Shot>& shot = std::nullopt);
    // Paths of the tappable elements of the level as it starts.
    std::vector<std::string> targets();
    static std::string walkthroughText(const std::vector<Tap>& taps, const std::vector<Recorded>& cannonActions = {});
    // Every shot of the grid, within the aiming limit.
    static std::vector<Shot> shotGrid();

private:
    Trial replay(const std::string& walkthrough);
    std::vector<Trial> grow(const Trial& base, const std::vector<std::string>& paths, Trial& best);

    std::shared_ptr<game::data::LevelModel> level_;
    platform::ManualRuntime& runtime_;
    int maxTicks_;
    int trials_ = 0;
};

}  // namespace boltreef::app
