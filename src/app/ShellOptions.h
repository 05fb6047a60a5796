#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace boltreef::app {

// The command-line options of the game itself (the window's default run) and of --screen,
// which takes the picture of one screen or dialog as the player would see it.
struct ShellOptions {
    struct Screen {
        enum class Kind { START, LEVELS, LEVEL, COMPLETE, FAIL, FINISH, LOADING, QUIT };
        Kind kind = Kind::START;
        int level = 1;  // LEVEL, COMPLETE and FAIL; 30 for FINISH
    };

    std::optional<Screen> screen;
    bool debug = false;

    // "start", "levels", "level:N", "complete:N", "fail:N", "finish", "loading" or "quit"
    // (N from 1 to 30); nullopt for anything else.
    static std::optional<Screen> parseScreen(const std::string& text);
    // The lines --help shows for these options.
    static const char* helpText();

    enum class Parsed { NOT_MINE, TAKEN, BAD };
    // Takes arguments[i] (and its value, moving i on) when it is one of these options; BAD sets `error`.
    Parsed parse(const std::vector<std::string>& arguments, std::size_t& i, std::string& error);
    // Rules between options, checked after all are read: the reason they break, or nothing.
    // `otherPicture`: --symbol, --sheet, --sound or a level is asked for too.
    std::optional<std::string> check(bool headless, bool hasScreenshot, bool otherPicture) const;
};

}  // namespace boltreef::app
