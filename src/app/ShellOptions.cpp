/*
 * Turns the game's own command-line words into a ShellOptions and supplies their help lines. parse
 * is offered one argument at a time and hands the value after --screen to parseScreen, which gives
 * either a complete Screen or nothing. The results stay in the struct's fields, so check, which
 * reads them, has to run after the last parse call. Nothing is printed here: a bad value comes
 * back as BAD with a text, a broken rule as a returned text.
 */
#include "app/ShellOptions.h"

#include "app/CommandLine.h"

#include "common/utils/NumberReader.h"
#include "game/data/LevelRepoBase.h"

namespace boltreef::app {

std::optional<ShellOptions::Screen> ShellOptions::parseScreen(const std::string& text) {
    using Kind = Screen::Kind;
    if (text == "start") return Screen{Kind::START, 1};
    if (text == "levels") return Screen{Kind::LEVELS, 1};
    // FINISH follows the last level, so it carries LEVELS_COUNT, while the other plain words keep
    // level 1.
    if (text == "finish") return Screen{Kind::FINISH, game::data::LevelRepoBase::LEVELS_COUNT};
    if (text == "loading") return Screen{Kind::LOADING, 1};
    if (text == "quit") return Screen{Kind::QUIT, 1};
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const std::string what = text.substr(0, colon);
    Screen screen;
    if (what == "level") {
        screen.kind = Kind::LEVEL;
    } else if (what == "complete") {
        screen.kind = Kind::COMPLETE;
    } else if (what == "fail") {
        screen.kind = Kind::FAIL;
    } else {
        // A plain word with a number, such as start:1, ends here too.
        return std::nullopt;
    }
    // For level:7 the colon is at 5, so the text from 6 on gives 7. A number outside 1 to
    // LEVELS_COUNT is refused, not clamped.
    const std::optional<int> number = common::utils::NumberReader::readInt(text.substr(colon + 1));
    if (!number || *number < 1 || *number > game::data::LevelRepoBase::LEVELS_COUNT) return std::nullopt;
    screen.level = *number;
    return screen;
}

const char* ShellOptions::helpText() {
    return "The game (the window's default: the splash, then the start screen). Backspace goes back,\n"
           "R restarts a level, Space answers a dialog, Escape (the phone's back key) asks whether to quit.\n"
           "  --debug                      Debug mode: M (the phone's menu key) shows and hides the\n"
           "                               performance overlay.\n"
           "  --screen start|levels|level:N|complete:N|fail:N|finish|loading|quit\n"
           "                               With --headless and --screenshot FILE: start the game with no saved\n"
           "                               progress and take the picture of the start screen, the level select\n"
           "                               screen, level N running, the dialog after winning level N (by its\n"
           "                               walkthrough) or losing it, the dialog after the last level, the\n"
           "                               loading dialog or the quit question (N from 1 to 30). --frames N\n"
           "                               waits N more ticks before the picture.\n";
}

ShellOptions::Parsed ShellOptions::parse(const std::vector<std::string>& arguments, std::size_t& i, std::string& error) {
    const std::string& arg = arguments[i];
    if (arg == "--debug") {
        debug = true;
        return Parsed::TAKEN;
    }
    if (arg != "--screen") return Parsed::NOT_MINE;
    // i moves on only when a value exists, so it stays a valid index for the caller. The next
    // argument is taken whatever it is: in --screen --debug the second word is read as a screen
    // and refused.
    const std::string* text = i + 1 < arguments.size() ? &arguments[++i] : nullptr;
    screen = text ? parseScreen(*text) : std::nullopt;
    if (!screen) {
        error = "--screen needs start, levels, level:N, complete:N, fail:N, finish, loading or quit (N from 1 to 30)";
        if (text) error += ", not '" + CommandLine::printable(*text) + "'";
        return Parsed::BAD;
    }
    return Parsed::TAKEN;
}

std::optional<std::string> ShellOptions::check(bool headless, bool hasScreenshot, bool otherPicture) const {
    if (!screen) return std::nullopt;
    // The first broken rule is the one reported; without --screen none applies.
    if (!headless || !hasScreenshot) return "--screen needs --headless and --screenshot FILE";
    if (otherPicture) return "--screen excludes --symbol, --sheet, --sound and --level";
    return std::nullopt;
}

}  // namespace boltreef::app
