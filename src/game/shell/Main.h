#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "game/data/DomainConfig.h"
#include "game/data/GameConfig.h"
#include "game/shell/AppParameters.h"
#include "game/shell/Root.h"
#include "platform/audio/ISoundSystem.h"
#include "platform/display/Rectangle.h"
#include "platform/storage/IRecordStorage.h"

namespace boltreef::game::shell {

// The game's entry: fills the device settings, reads the page parameters, picks the site's
// settings by the program's own address, hands the configuration's links to the link buttons,
// brings the application and the window system up and opens the start screen beneath the splash.
class Main : public Root {
public:
    static constexpr double WIDTH = 700;
    static constexpr double HEIGHT = 525;
    static const platform::display::Rectangle BOUNDS;
    // The installed game's own address: it counts as "localhost".
    static constexpr const char* INSTALLED_ADDRESS = "app:/boltreef";
    static constexpr const char* SHARED_OBJECT_NAME = "Quillon_so";
    static constexpr std::uint32_t BACKGROUND_COLOR = 0x800000;

    struct Launch {
        // Where the program was loaded from (the page's address on the web).
        std::string loadAddress = INSTALLED_ADDRESS;
        bool debug = false;
        // The application's record storage and sound system (the program's defaults when none).
        std::shared_ptr<platform::storage::IRecordStorage> storage;
        std::shared_ptr<platform::audio::ISoundSystem> sounds;
    };

    // Runs the whole start-up on `stage` and returns the root, on the stage. GameError "Domain
    // config is not found" when no site entry fits the load address (nothing is shown then).
    static std::shared_ptr<Main> launch(const std::shared_ptr<platform::display::Stage>& stage, Launch settings);
    static std::shared_ptr<Main> launch(const std::shared_ptr<platform::display::Stage>& stage);
    // Takes the game down again: windows, application, services (the program's end, a test's end).
    static void shutDown();

    // The configuration carried in the program, read on first use.
    static const data::GameConfig& appConfig();
    // The site entry chosen at start-up.
    static const data::DomainConfig& domainConfig();
    static const AppParameters& params();
    // The first entry of `config` whose suffix is "*" or ends the host of `address` ("app:" and
    // "file:" addresses are "localhost"); GameError "Domain config is not found" when none does.
    static const data::DomainConfig& selectDomain(const data::GameConfig& config, std::string_view address);

    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    void startApp();

protected:
    explicit Main(Launch settings) : settings_(std::move(settings)) {}
    void initialize() override;

private:
    void fillDeviceSettings(const std::shared_ptr<platform::display::Stage>& stage);

    Launch settings_;
};

}  // namespace boltreef::game::shell
