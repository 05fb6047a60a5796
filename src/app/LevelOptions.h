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
    // Takes argv[i] (and its value, moving i on) when it is one of these options; BAD has printed
    // the error.
    Parsed parse(int argc, char** argv, int& i);
    // Rules between options, checked after all are read; false has printed the error.
    bool check(bool headless, bool hasScreenshot) const;
};

}  // namespace boltreef::app
