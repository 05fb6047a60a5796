#pragma once
#include <optional>
#include <string>
#include <vector>

namespace boltreef::app {

// The command-line options that play a level (--level N and what goes with it).
struct LevelOptions {
    static constexpr int DEFAULT_TICKS = 1800;

    std::optional<int> level;
    std::string levelFile;
    bool replay = false;
    int ticks = DEFAULT_TICKS;
    std::vector<std::string> trace;
    std::string walkthroughFile;
    std::string recordFile;
    std::optional<int> atTick;
    bool solve = false;

    bool active() const { return level.has_value() || !levelFile.empty(); }

    // The lines --help shows for these options.
    static const char* helpText();

    enum class Parsed { NOT_MINE, TAKEN, BAD };
    // Takes arguments[i] (and its value, moving i on) when it is one of these options; BAD gives
    // the reason, one line, in `error`.
    Parsed parse(const std::vector<std::string>& arguments, std::size_t& i, std::string& error);
    // Rules between options, checked after all are read: the reason they break, or nothing.
    std::optional<std::string> check(bool headless, bool hasScreenshot) const;
};

}  // namespace boltreef::app
