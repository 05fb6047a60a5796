#pragma once
#include "common/commands/ICommand.h"
#include "game/app/AppController.h"

namespace boltreef::game::app {

// A command of the game: does nothing until a subclass says what.
class AppCommand : public AppController, public virtual common::commands::ICommand {
public:
    void execute() override {}
};

}  // namespace boltreef::game::app
