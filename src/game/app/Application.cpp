/*
 * Builds the one Application on first access and holds it until destroyInstance or the end of the
 * program. configure only parks the settings; the constructor consumes them, so configure has to
 * come before the first call of instance. The display root arrives separately, through initialize.
 */
#include "game/app/Application.h"

#include "common/errors/ContractErrors.h"
#include "common/logging/Log.h"
#include "platform/audio/HeadlessSoundSystem.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::app {

namespace {

// A static inside a function is built on first use, so start-up code in other source files can
// call this in any order.
std::unique_ptr<Application>& current() {
    static std::unique_ptr<Application> application;
    return application;
}

Application::Settings& pendingSettings() {
    static Application::Settings settings;
    return settings;
}

// The application logs at info; loggers made before its first use keep their level.
bool setDefaultLogLevel() {
    common::logging::Log::setDefaultLevel(common::logging::LogLevel::INFO);
    return true;
}

}  // namespace

Application& Application::instance() {
    // The static initializer runs once, ahead of the construction below.
    static const bool levelSet = setDefaultLogLevel();
    (void)levelSet;
    std::unique_ptr<Application>& application = current();
    // The pointer is filled only after the constructor returns. Members must not call instance
    // while they are being constructed, as it would find the pointer empty and build again.
    if (!application) application.reset(new Application(std::move(pendingSettings())));
    return *application;
}

bool Application::exists() { return current() != nullptr; }

void Application::configure(Settings settings) {
    if (exists()) throw common::errors::AlreadyInitializedError();
    pendingSettings() = std::move(settings);
}

void Application::destroyInstance() {
    // reset empties the pointer before the destructor runs, so exists is already false while the
    // members go.
    current().reset();
    // Settings that were parked but not used are dropped too; the next instance starts from the
    // defaults.
    pendingSettings() = Settings{};
}

// Members are initialized in the order the class declares them, so sounds_ has to stay declared
// before the players that take a reference to it.
Application::Application(Settings settings)
    : sounds_(settings.sounds ? std::move(settings.sounds) : std::make_shared<platform::audio::HeadlessSoundSystem>()),
      data_(std::make_unique<data::AppData>(settings.hostName, std::move(settings.storage))),
      music_(std::make_unique<media::MusicPlayer>(*sounds_)),
      sound_(std::make_unique<media::EffectsPlayer>(*sounds_)),
      prepareCacheCommand_(std::make_unique<PrepareCacheCommand>()) {}

Application::~Application() {
    prepareCacheCommand_.reset();
    // The players hold the sound system by reference: they go first.
    sound_.reset();
    music_.reset();
}

void Application::initialize(std::shared_ptr<platform::display::DisplayContainer> root) {
    root_ = std::move(root);
    externalAPI_.initialize(root_);
}

}  // namespace boltreef::game::app
