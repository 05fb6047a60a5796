#pragma once
#include "platform/commands/AsincCommand.h"

namespace boltreef::game::data {
class AppData;
}

namespace boltreef::game::app {

class Application;

// An asynchronous command of the game, with the application at hand (the accessors of
// AppController). It names the application only by declaration: the application owns one of
// these (its cache job), so its header cannot come first.
class AsincAppCommand : public platform::commands::AsincCommand {
public:
    Application& app() const;
    data::AppData& appData() const;
};

}  // namespace boltreef::game::app
