/*
 * Looks the application up through its instance on every call, so a command stores no reference to
 * it.
 */
#include "game/app/AsincAppCommand.h"

#include "game/app/Application.h"

namespace boltreef::game::app {

Application& AsincAppCommand::app() const { return Application::instance(); }
data::AppData& AsincAppCommand::appData() const { return Application::instance().data(); }

}  // namespace boltreef::game::app
