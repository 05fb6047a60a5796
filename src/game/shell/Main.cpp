/*
 * Builds the game's root, puts it on the stage and brings settings, configuration and application
 * up in a fixed order. launch fills the LibConsts globals first, then calls start, which shows the
 * splash and comes back through the virtual initialize to pick the domain, build the application
 * and run StartupCommand. The static accessors read one shared Started record filled on that path,
 * so domainConfig throws until initialize has chosen an entry. shutDown empties the record and
 * resets the globals.
 */
#include "game/shell/Main.h"

#include "common/errors/ContractErrors.h"
#include "common/logging/Log.h"
#include "game/app/Application.h"
#include "game/dialogs/OutcomeDialogs.h"
#include "game/location/commands/LocationCommandBase.h"
#include "game/services/BuildSettings.h"
#include "game/services/ChartboostUtil.h"
#include "game/services/DeviceKeyboardManager.h"
#include "game/services/GameFlurry.h"
#include "game/services/LibConsts.h"
#include "game/services/Mobile.h"
#include "game/services/MyStatistics.h"
#include "game/shell/StartupCommand.h"
#include "game/ui/LinkScanner.h"
#include "game/ui/UICustomizer.h"
#include "gui/UI.h"
#include "platform/Runtime.h"
#include "platform/utils/BrowserUtil.h"
#include "platform/utils/StageReference.h"
#include "platform/utils/URLUtil.h"

namespace boltreef::game::shell {


const platform::display::Rectangle Main::BOUNDS{0, 0, WIDTH, HEIGHT};

namespace {

// What the static accessors need from the current run. The root is held weakly: this record must
// not keep it alive once the stage has let it go.
struct Started {
    const data::DomainConfig* domain = nullptr;
    AppParameters params;
    std::weak_ptr<Main> main;
};

Started& started() {
    static Started state;
    return state;
}

}  // namespace

const data::GameConfig& Main::appConfig() {
    static const data::GameConfig config = data::GameConfig::load();
    return config;
}

const data::DomainConfig& Main::domainConfig() {
    if (started().domain == nullptr) throw common::errors::NotInitializedError();
    return *started().domain;
}

const AppParameters& Main::params() { return started().params; }

const data::DomainConfig& Main::selectDomain(const data::GameConfig& config, std::string_view address) {
    return config.selectDomain(platform::utils::URLUtil::getServerName(address));
}

std::shared_ptr<Main> Main::launch(const std::shared_ptr<platform::display::Stage>& stage) { return launch(stage, Launch{}); }

std::shared_ptr<Main> Main::launch(const std::shared_ptr<platform::display::Stage>& stage, Launch settings) {
    if (!stage) throw common::errors::NullPointerError();
    // The game logs at info from its first line on (the device services' traces are debug lines).
    common::logging::Log::setDefaultLevel(common::logging::LogLevel::INFO);
    // Plain new, because the constructor is protected and make_shared could not reach it.
    std::shared_ptr<Main> main(new Main(std::move(settings)));
    main->setName("main");
    stage->addChild(main);
    // The game area is stretched over the whole output (the backend's exact fit).
    main->fillDeviceSettings(stage);
    // Recorded before start, so that shutDown can still find the root and take it off the stage
    // when start throws half way.
    started().main = main;
    main->start(stage);
    return main;
}

// Has to run before start, which reads isChartboostEnabled, and before initialize, which reads the
// splash time from the same globals.
void Main::fillDeviceSettings(const std::shared_ptr<platform::display::Stage>& stage) {
    services::LibConsts::SHARED_OBJECT_NAME = SHARED_OBJECT_NAME;
    services::LibConsts::frameRate = 30;
    platform::Runtime::instance().frames().setFrameRate(services::LibConsts::frameRate);
    services::LibConsts::targetAppStore = services::LibConsts::TARGET_APP_STORE_GOOGLE;
    services::LibConsts::stage = stage;
    // shared_from_this works here because launch already owns the root through a shared_ptr; in
    // the constructor it would throw.
    services::LibConsts::root = std::static_pointer_cast<DisplayContainer>(shared_from_this());
    services::LibConsts::isIOS = services::Mobile::isIOS();
    services::LibConsts::statistics = std::make_shared<services::MyStatistics>(SHARED_OBJECT_NAME);
    services::LibConsts::statistics->initialize();
    services::LibConsts::isDebug = settings_.debug;
    services::LibConsts::isChartboostEnabled = true;
    services::LibConsts::chartboost_appId = services::BuildSettings::CHARTBOOST_APP_ID;
    services::LibConsts::chartboost_appSignature = services::BuildSettings::CHARTBOOST_APP_SIGNATURE;
    services::LibConsts::FLURRY_API_KEY_ANDROID = services::BuildSettings::FLURRY_API_KEY_ANDROID;
    services::LibConsts::FLURRY_API_KEY_IOS = services::BuildSettings::FLURRY_API_KEY_IOS;
    // Stage units times the render scale: a stage 700 wide at scale 2 gives 1400.
    services::LibConsts::WIDTH_ACTUAL = stage->stageWidth() * stage->renderScale();
    services::LibConsts::HEIGHT_ACTUAL = stage->stageHeight() * stage->renderScale();
}

void Main::initialize() {
    Started& state = started();
    // The page's parameters; outside a page, or when they cannot be read, there are none.
    const std::optional<std::string> page = platform::utils::BrowserUtil::getURL();
    state.params = page ? AppParameters::fromPageAddress(*page) : AppParameters();
    // Chosen before startApp, which reads domainConfig().screenFrame. When no entry fits, the
    // throw leaves before the application is built.
    state.domain = &selectDomain(appConfig(), settings_.loadAddress);

    if (platform::display::Stage* stage = rootStage()) stage->setBackgroundColor(BACKGROUND_COLOR);
    ui::LinkScanner::LinksMap links;
    for (const auto& [name, url] : appConfig().links()) links[name] = url;
    ui::LinkScanner::defaultLinksMap = std::move(links);

    startApp();
    scheduleSplashRemoval(services::LibConsts::SPLASH_EXSIT_TIME);
    // Root::initialize schedules a second removal after SPLASH_TIME; the earlier timer takes the
    // splash away and the later one finds nothing to do. It runs last because it may call
    // onActivate at once, by which time the application is up.
    Root::initialize();
}

void Main::startApp() {
    // An application that already exists keeps its configuration: the storage and sounds in
    // settings_ are then not passed on.
    if (!app::Application::exists()) {
        app::Application::configure({platform::utils::URLUtil::getServerName(settings_.loadAddress), settings_.storage,
                                     settings_.sounds});
    }
    app::Application& application = app::Application::instance();
    application.initialize(std::static_pointer_cast<DisplayContainer>(shared_from_this()));
    if (platform::display::Stage* stage = rootStage()) {
        platform::utils::StageReference::initialize(std::static_pointer_cast<platform::display::Stage>(stage->shared_from_this()));
    }
    gui::UI::initialize(std::static_pointer_cast<DisplayContainer>(shared_from_this()), BOUNDS);
    ui::UICustomizer::defaultFrameLabel = domainConfig().screenFrame;
    location::commands::LocationCommandBase::installOutcomeDialogs(std::make_shared<dialogs::OutcomeDialogs>());
    // Runs last, so that the screens it leads to find the window system, the frame label and the
    // outcome dialogs in place.
    StartupCommand().execute();
}

void Main::shutDown() {
    location::commands::LocationCommandBase::installOutcomeDialogs(nullptr);
    gui::UI::dispose();
    services::DeviceKeyboardManager::instance().dispose();
    services::ChartboostUtil::dispose();
    services::GameFlurry::reset();
    // Nothing to remove when the root has already died. The locked pointer also keeps it alive
    // while its parent drops it.
    if (auto main = started().main.lock()) {
        if (main->parent() != nullptr) main->parent()->removeChild(main.get());
    }
    // From here on params is empty and domainConfig throws again, until another launch.
    started() = Started{};
    ui::UICustomizer::defaultFrameLabel.reset();
    ui::LinkScanner::defaultLinksMap.clear();
    app::Application::destroyInstance();
    services::LibConsts::reset();
}

}  // namespace boltreef::game::shell
