#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <pugixml.hpp>

namespace boltreef::game::data {
class LevelModel;
}
namespace boltreef::platform::display {
class DisplayContainer;
}

namespace boltreef::game::location {

class GameLocation;

// One level being played from the outside: builds it (its animations first), shows it in a
// container, starts it, replays a walkthrough if asked, restarts it as the R key does, and tells
// how it stands. The window, the headless runs, the tests and the benchmarks all play levels
// through it.
class LevelSession {
public:
    enum class State { RUNNING, WON, FAILED };

    struct Outcome {
        State state = State::RUNNING;
        std::uint32_t tick = 0;  // of the win or the fail; the level's tick while it runs
        int wayPoints = 0;
        int score = 0;
        // "result: won tick=123 waypoints=3 score=30"
        std::string describe() const;
    };

    // `view`: where the level's pictures go (the stage), or none.
    explicit LevelSession(std::shared_ptr<data::LevelModel> level, std::shared_ptr<platform::display::DisplayContainer> view = nullptr);
    ~LevelSession();
    LevelSession(const LevelSession&) = delete;
    LevelSession& operator=(const LevelSession&) = delete;

    // Builds and starts the level (the current one must be gone), then replays `walkthrough`
    // when given: a <walkthrough> or an <actions> element.
    GameLocation& start(pugi::xml_node walkthrough = {});
    // The level as new: disposed, built again and started, with the same walkthrough.
    GameLocation& restart();
    // Disposes the level, if it runs.
    void stop();

    GameLocation* location() const { return location_; }
    const std::shared_ptr<data::LevelModel>& level() const { return level_; }
    Outcome outcome() const;
    bool finished() const { return outcome().state != State::RUNNING; }

private:
    std::shared_ptr<data::LevelModel> level_;
    std::shared_ptr<platform::display::DisplayContainer> view_;
    pugi::xml_document walkthrough_;  // a copy: replayed again on restart
    bool replays_ = false;
    GameLocation* location_ = nullptr;
};

}  // namespace boltreef::game::location
