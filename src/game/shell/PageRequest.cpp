/*
 * Checks the page's parameters and reduces them to one request, or to the start screen with a
 * logged reason. read first sorts the pairs into the two known keys and unknown names with the
 * game's prefix, then validates the level only if exactly one known key was given. Problems are
 * gathered along the way, and a single one discards the request at the end. It works on the
 * ordered pairs, not the map, because the map hides repeats and keys without a value.
 */
#include "game/shell/PageRequest.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace boltreef::game::shell {

namespace {

constexpr std::string_view GAME_PREFIX = "vessik_";

// Ignores ASCII case, while the known keys are compared exactly: "VESSIK_walk" is therefore
// reported as unknown instead of being passed over. The size check keeps the comparison inside a
// short key.
bool startsWithGamePrefix(std::string_view key) {
    return key.size() >= GAME_PREFIX.size() &&
           std::equal(GAME_PREFIX.begin(), GAME_PREFIX.end(), key.begin(),
                      [](char wanted, char c) { return wanted == (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
}

// The page's text as it may go into the log: short, printable, in quotes.
std::string quoted(std::string_view text) {
    constexpr std::size_t LONGEST = 24;
    std::string shown = "\"";
    // Control and non-ASCII bytes, quotes and backslashes become '?', so a line break in the
    // address cannot split the log line. A text of 30 bytes shows 24 and then "...".
    for (std::size_t i = 0; i < text.size() && i < LONGEST; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        shown += c >= 0x20 && c < 0x7F && c != '"' && c != '\\' ? static_cast<char>(c) : '?';
    }
    if (text.size() > LONGEST) shown += "...";
    return shown + "\"";
}

// A level number: decimal digits only, no sign, no blanks.
std::optional<int> levelNumber(std::string_view text) {
    // Nine digits reach 999999999 at most, which fits a 32-bit int; ten could overflow it. Leading
    // zeros pass, so "007" gives 7.
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

PageRequest PageRequest::read(const AppParameters& params, int levelCount, const std::function<bool(int)>& hasWalkthrough) {
    std::vector<std::string> problems;
    std::vector<const AppParameters::Pair*> asked;
    for (const AppParameters::Pair& pair : params.pairs()) {
        if (pair.key == AppParameters::WALK_KEY || pair.key == AppParameters::USER_LEVEL_KEY) {
            asked.push_back(&pair);
        } else if (startsWithGamePrefix(pair.key)) {
            problems.push_back(quoted(pair.key) + " is not a parameter of this game");
        }
    }

    PageRequest request;
    if (asked.size() > 1) {
        // Two walk keys are "given more than once"; a walk key and a level key, however often each
        // occurs, "cannot be used together".
        const bool same = std::all_of(asked.begin(), asked.end(), [&](const auto* pair) { return pair->key == asked.front()->key; });
        problems.push_back(same ? asked.front()->key + " is given more than once"
                                : std::string(AppParameters::WALK_KEY) + " and " + AppParameters::USER_LEVEL_KEY +
                                      " cannot be used together");
    } else if (asked.size() == 1) {
        const AppParameters::Pair& pair = *asked.front();
        const bool walk = pair.key == AppParameters::WALK_KEY;
        const std::optional<int> number = pair.value ? levelNumber(*pair.value) : std::nullopt;
        const std::string range = "from 1 to " + std::to_string(levelCount);
        if (!pair.value) {
            problems.push_back(pair.key + " has no value (a level number " + range + ")");
        } else if (!number) {
            problems.push_back(pair.key + "=" + quoted(*pair.value) + " is not a level number " + range);
        } else if (*number < 1 || *number > levelCount) {
            // Shown without quoted because levelNumber has accepted it: at most nine characters,
            // all digits.
            problems.push_back(pair.key + "=" + *pair.value + " is not a level " + range);
        } else if (walk && !hasWalkthrough(*number)) {
            problems.push_back(pair.key + "=" + *pair.value + ": level " + std::to_string(*number) + " has no stored walkthrough");
        } else {
            request.kind = walk ? Kind::WALKTHROUGH : Kind::LEVEL;
            request.level = *number;
        }
    }

    if (!problems.empty()) {
        // Drops a level that was valid by itself: a good walk key beside an unknown "vessik_" name
        // still opens the start screen.
        request = PageRequest{};
        // One line, however much the address holds.
        constexpr std::size_t LISTED = 3;
        request.problem = "Page parameters ignored, the start screen opens: ";
        for (std::size_t i = 0; i < problems.size() && i < LISTED; ++i) request.problem += (i > 0 ? "; " : "") + problems[i];
        // With five problems, three are listed and the line ends in "; and 2 more".
        if (problems.size() > LISTED) request.problem += "; and " + std::to_string(problems.size() - LISTED) + " more";
    }
    return request;
}

}  // namespace boltreef::game::shell
