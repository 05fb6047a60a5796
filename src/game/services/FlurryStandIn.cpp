/*
 * Turns each analytics call into one line of text and keeps the lines in call order.
 */
#include "game/services/FlurryStandIn.h"

#include "game/services/DebugTrace.h"

namespace boltreef::game::services {

// The map yields its keys in sorted order, not in the order the caller wrote them.
std::string FlurryStandIn::describe(const std::string& name, const Parameters& parameters) {
    std::string text = name;
    for (const auto& [key, value] : parameters) text += " " + key + "=" + value;
    return text;
}

void FlurryStandIn::call(std::string line) {
    // Traced before the move below, which gives the text away.
    DebugTrace::traced("Flurry stand-in (" + system_ + "):", line);
    calls_.push_back(std::move(line));
}

}  // namespace boltreef::game::services
