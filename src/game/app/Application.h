#pragma once
#include <memory>
#include <string>

#include "game/app/ExternalAPI.h"
#include "game/app/PrepareCacheCommand.h"
#include "game/data/AppData.h"
#include "media/EffectsPlayer.h"
#include "media/MusicPlayer.h"
#include "platform/audio/ISoundSystem.h"
#include "platform/storage/IRecordStorage.h"

namespace boltreef::platform::display {
class DisplayContainer;
}

namespace boltreef::game::app {

// The one object that lives for the whole run: the application data, the music and the
// sound effects, the hosting page's hooks and the job that prerenders the level animations. Created on first access of `instance`.
class Application {
public:
    // What the instance is made with. Set before the first access (start-up, tests).
    struct Settings {
        std::string hostName = "localhost";
        // The program's record storage when none is given.
        std::shared_ptr<platform::storage::IRecordStorage> storage;
        // A silent sound system with real lengths when none is given.
        std::shared_ptr<platform::audio::ISoundSystem> sounds;
    };

    static Application& instance();
    static bool exists();
    // AlreadyInitializedError once the instance exists.
    static void configure(Settings settings);
    // Ends the instance, so that the next access makes a fresh one (tests; the program's end).
    static void destroyInstance();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    // Keeps the root of the display tree and hands it to the hosting page's hooks.
    void initialize(std::shared_ptr<platform::display::DisplayContainer> root);
    const std::shared_ptr<platform::display::DisplayContainer>& root() const { return root_; }

    data::AppData& data() { return *data_; }
    media::MusicPlayer& music() { return *music_; }
    media::EffectsPlayer& sound() { return *sound_; }
    platform::audio::ISoundSystem& soundSystem() { return *sounds_; }
    ExternalAPI& externalAPI() { return externalAPI_; }
    // Prerenders the level animations into the bitmap cache; not started until a screen says so.
    PrepareCacheCommand& prepareCacheCommand() { return *prepareCacheCommand_; }

private:
    explicit Application(Settings settings);

    std::shared_ptr<platform::audio::ISoundSystem> sounds_;
    std::unique_ptr<data::AppData> data_;
    std::unique_ptr<media::MusicPlayer> music_;
    std::unique_ptr<media::EffectsPlayer> sound_;
    ExternalAPI externalAPI_;
    std::unique_ptr<PrepareCacheCommand> prepareCacheCommand_;
    std::shared_ptr<platform::display::DisplayContainer> root_;
};

}  // namespace boltreef::game::app
