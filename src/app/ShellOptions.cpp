#include "app/ShellOptions.h"

#include <cstdio>
#include <string_view>

#include "common/utils/NumberReader.h"
#include "game/data/LevelRepoBase.h"

namespace boltreef::app {

std::optional<ShellOptions::Screen> ShellOptions::parseScreen(const std::string& text) {
    using Kind = Screen::Kind;
    if (text == "start") return Screen{Kind::START, 1};
    if (text == "levels") return Screen{Kind::LEVELS, 1};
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
        return std::nullopt;
    }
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

ShellOptions::Parsed ShellOptions::parse(int argc, char** argv, int& i) {
    const std::string_view arg = argv[i];
    if (arg == "--debug") {
        debug = true;
        return Parsed::TAKEN;
    }
    if (arg != "--screen") return Parsed::NOT_MINE;
    const char* text = i + 1 < argc ? argv[++i] : nullptr;
    screen = text ? parseScreen(text) : std::nullopt;
    if (!screen) {
        std::fprintf(stderr, "boltreef: --screen needs start, levels, level:N, complete:N, fail:N, finish, loading or quit (N from 1 to 30)%s (see --help)\n",
                     text ? (std::string(", not '") + text + "'").c_str() : "");
        return Parsed::BAD;
    }
    return Parsed::TAKEN;
}

bool ShellOptions::check(bool headless, bool hasScreenshot, bool otherPicture) const {
    auto bad = [](const char* message) {
        std::fprintf(stderr, "boltreef: %s (see --help)\n", message);
        return false;
    };
    if (!screen) return true;
    if (!headless || !hasScreenshot) return bad("--screen needs --headless and --screenshot FILE");
    if (otherPicture) return bad("--screen excludes --symbol, --sheet, --sound and --level");
    return true;
}

}  // namespace boltreef::app
