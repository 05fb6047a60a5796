#pragma once
#include "common/commands/AsincCommand.h"
#include "game/app/AppController.h"

namespace boltreef::game::app {

// An asynchronous command of the game, with the application at hand.
class AsincAppCommand : public common::commands::AsincCommand, public AppController {};

}  // namespace boltreef::game::app
