#pragma once
#include "game/app/Application.h"

namespace boltreef::game::app {

// Gives game code the application and its data.
class AppController {
public:
    virtual ~AppController() = default;

    Application& app() const { return Application::instance(); }
    data::AppData& appData() const { return Application::instance().data(); }
};

}  // namespace boltreef::game::app
