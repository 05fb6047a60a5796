/*
 * Reads the options that choose and play a level, holds the help text for them and checks that
 * they fit together. parse() is offered one argument at a time and answers whether it was taken,
 * with the index moved on to its value if it has one; check() runs after the last argument, since
 * its rules depend on combinations that no single argument shows. The members filled here are what
 * the level runs and LevelInput read later.
 */
#include "app/LevelOptions.h"

#include <limits>
#include <string_view>

#include "app/CommandLine.h"
#include "common/utils/NumberReader.h"

namespace boltreef::app {

// The default of 1800 and the tick limits are typed into this text, so they have to be changed
// together with DEFAULT_TICKS and CommandLine::MAX_TICKS. 108000 is 30 ticks times 3600 seconds.
const char* LevelOptions::helpText() {
    return "Levels:\n"
           "  --level N                    Play level N (the window opens straight into it: R restarts,\n"
           "                               Backspace leaves). With --headless: run it and print one line,\n"
           "                               result: won|failed|running tick=T waypoints=W score=S.\n"
           "  --level-file FILE            Play the level document FILE instead of an embedded level.\n"
           "  --replay                     Replay the level's own walkthrough.\n"
           "  --walkthrough FILE           Replay the actions in FILE: a <walkthrough>, an <actions> element\n"
           "                               as --record writes it, or a whole level document.\n"
           "  --record FILE                When the run ends, write the actions taken (an <actions> element).\n"
           "  --ticks T                    Headless: stop after tick T if the level is still running (default 1800,\n"
           "                               at most 108000: an hour at 30 ticks a second).\n"
           "  --trace NAME[,NAME...]       Headless: print 'trace tick=K name=NAME x=X y=Y r=R' for each named\n"
           "                               element of the level after every tick (level 1: McPlayer6 is the nut,\n"
           "                               McDisRect15 the block to tap).\n"
           "  --at-tick K                  Headless: take the --screenshot after tick K, 1 to 108000 (default: when\n"
           "                               the run ends).\n"
           "  --solve                      Headless: search tap ticks on the level's tappable elements, and\n"
           "                               cannon shots (turn and power on a grid) once a cannon is loaded, for\n"
           "                               a walkthrough that wins with 3 way points, and print it.\n";
}

LevelOptions::Parsed LevelOptions::parse(const std::vector<std::string>& arguments, std::size_t& i,
                                         std::string& error) {
    // A reference to the option itself, so messages still name it after value() has moved i on.
    const std::string& arg = arguments[i];
    auto fail = [&](std::string message) {
        error = std::move(message);
        return Parsed::BAD;
    };
    // At the end of the arguments i stays put and the result is null, which the readers below
    // report as a missing value.
    auto value = [&]() -> const std::string* { return i + 1 < arguments.size() ? &arguments[++i] : nullptr; };
    // As a maximum it stands for no upper limit, and the message then leaves out the "to" part.
    constexpr int ANY = std::numeric_limits<int>::max();
    // A whole number from `minimum` to `maximum`.
    auto count = [&](const char* what, int minimum, int maximum, std::optional<int>& out) -> Parsed {
        const std::string* text = value();
        std::optional<int> number = text ? common::utils::NumberReader::readInt(*text) : std::nullopt;
        // Missing, unreadable and out-of-range numbers all end here: --level 0 gives "--level
        // needs a level number from 1, not '0'", and a missing number drops the "not" part.
        if (!number || *number < minimum || *number > maximum) {
            const std::string range =
                " from " + std::to_string(minimum) + (maximum == ANY ? std::string() : " to " + std::to_string(maximum));
            return fail(arg + " needs " + what + range +
                        (text ? ", not '" + CommandLine::printable(*text) + "'" : std::string()));
        }
        out = number;
        return Parsed::TAKEN;
    };
    auto text = [&](const char* what, std::string& out) -> Parsed {
        const std::string* given = value();
        if (!given || given->empty()) return fail(arg + " needs " + what);
        out = *given;
        return Parsed::TAKEN;
    };
    if (arg == "--level") return count("a level number", 1, ANY, level);
    if (arg == "--level-file") return text("a file name", levelFile);
    if (arg == "--walkthrough") return text("a file name", walkthroughFile);
    if (arg == "--record") return text("a file name", recordFile);
    if (arg == "--at-tick") return count("a tick number", 1, CommandLine::MAX_TICKS, atTick);
    if (arg == "--ticks") {
        // `ticks` is no optional, so the number passes through a local one and a bad value leaves
        // `ticks` as it was.
        std::optional<int> given;
        Parsed parsed = count("a tick count", 1, CommandLine::MAX_TICKS, given);
        if (given) ticks = *given;
        return parsed;
    }
    if (arg == "--trace") {
        std::string names;
        if (text("element names (NAME[,NAME...])", names) == Parsed::BAD) return Parsed::BAD;
        std::size_t start = 0;
        // The test is <= so that a trailing comma is noticed: for "a," start becomes 2, the size
        // of the text, and the empty name there is refused.
        while (start <= names.size()) {
            std::size_t end = names.find(',', start);
            std::string name = names.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (name.empty()) return fail("--trace names must not be empty");
            trace.push_back(std::move(name));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return Parsed::TAKEN;
    }
    if (arg == "--replay") {
        replay = true;
        return Parsed::TAKEN;
    }
    if (arg == "--solve") {
        solve = true;
        return Parsed::TAKEN;
    }
    // Neither i nor error has been touched here, so the caller can try the argument elsewhere.
    return Parsed::NOT_MINE;
}

std::optional<std::string> LevelOptions::check(bool headless, bool hasScreenshot) const {
    auto bad = [](const char* message) { return std::optional<std::string>(message); };
    const bool usesLevel = replay || !walkthroughFile.empty() || !recordFile.empty() || !trace.empty() || atTick ||
                           solve || ticks != DEFAULT_TICKS;
    // Without a level the remaining rules do not matter: using one of these options is the error,
    // and using none of them is fine.
    if (!active()) return usesLevel ? bad("the level options need --level N or --level-file FILE") : std::nullopt;
    if (level && !levelFile.empty()) return bad("--level and --level-file exclude each other");
    if (replay && !walkthroughFile.empty()) return bad("--replay and --walkthrough exclude each other");
    // Replaying and recording work in the window too, so they are not listed.
    if (!headless && (solve || !trace.empty() || atTick || ticks != DEFAULT_TICKS)) {
        return bad("--solve, --trace, --at-tick and --ticks need --headless");
    }
    if (atTick && !hasScreenshot) return bad("--at-tick needs --screenshot FILE");
    if (solve && (replay || !walkthroughFile.empty())) return bad("--solve makes its own walkthrough");
    return std::nullopt;
}

}  // namespace boltreef::app
