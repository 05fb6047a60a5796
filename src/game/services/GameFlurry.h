#pragma once
#include <memory>

#include "game/services/MyFlurry.h"

namespace boltreef::game::services {

// The game's analytics sessions, which follow the application's activation. The first use
// sets the app version, turns event logging on and lets a session survive 100 seconds away.
class GameFlurry {
public:
    GameFlurry() = delete;

    static constexpr int SESSION_CONTINUE_SECONDS = 100;
    static constexpr const char* STARTED_EVENT = "Flurry started";
    static constexpr const char* STOPPED_EVENT = "Flurry stoped";

    // Starts a session with the key of the current system and logs STARTED_EVENT with the
    // actual screen size ("width", "height").
    static void startSession();
    // Logs STOPPED_EVENT, ends the session and releases the service (the next use makes a new one).
    static void endSession();

    // The service now in use, made on first use.
    static Iflurry& service();
    static bool hasService();
    static void reset();
};

}  // namespace boltreef::game::services
