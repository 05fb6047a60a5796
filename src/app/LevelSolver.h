#pragma once
#include <cstdint>
#include <memory>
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
// with all three way points. Prints the walkthrough found (or the best try) and the result line.
class LevelSolver {
public:
    static constexpr int TICK_STEP = 6;       // ticks between tried tap times
    static constexpr int FIRST_TICK = 4;      // the first tick a player can tap in
    static constexpr int MAX_TAPS = 4;
    static constexpr std::size_t BEAM = 6;    // tap lists kept from one round to the next

    struct Tap {
        std::uint32_t tick;
        std::string path;
    };
    struct Trial {
        std::vector<Tap> taps;
        bool won = false;
        bool failed = false;
        int wayPoints = 0;
        int score = 0;
        std::uint32_t endTick = 0;
        double closest = 1e9;  // nearest the nut came to a bolt, pixels
        double rank() const;
    };

    LevelSolver(std::shared_ptr<game::data::LevelModel> level, platform::ManualRuntime& runtime, int maxTicks);

    // 0 when a walkthrough winning with 3 way points was found, 1 otherwise.
    int run();

    // Plays the level with these taps and reports how it went.
    Trial play(const std::vector<Tap>& taps);
    // Paths of the tappable elements of the level as it starts.
    std::vector<std::string> targets();
    static std::string walkthroughText(const std::vector<Tap>& taps);

private:
    std::shared_ptr<game::data::LevelModel> level_;
    platform::ManualRuntime& runtime_;
    int maxTicks_;
    int trials_ = 0;
};

}  // namespace boltreef::app
