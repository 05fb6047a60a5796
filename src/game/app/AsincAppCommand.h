#pragma once
#include "platform/commands/AsincCommand.h"
#include "game/app/AppController.h"

namespace boltreef::game::app {

// An asynchronous command of the game, with the application at hand.
class AsincAppCommand : public platform::commands::AsincCommand, public AppController {};

}  // namespace boltreef::game::app
