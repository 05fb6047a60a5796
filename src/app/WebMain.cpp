// boltreef in a web page: the browser loads the program, main starts the game on the page's
// stage and hands the frame loop to the page, then returns; the game lives on in the page.
#include <cstdio>
#include <exception>
#include <memory>

#include "game/shell/Main.h"
#include "platform/audio/HeadlessSoundSystem.h"
#include "platform/backends/audio_sdl/SdlSoundSystem.h"
#include "platform/backends/web/WebBackend.h"
#include "platform/storage/Storage.h"
#include "platform/symbols/SymbolLibrary.h"
#include "platform/utils/StageReference.h"

int main() {
    using namespace boltreef;
    try {
        // Broken documents carried in the program fail here, with document and line.
        platform::symbols::SymbolLibrary::instance();
        static auto* backend = new platform::backends::web::WebBackend();  // never destroyed: the page ends the program
        auto stage = std::static_pointer_cast<platform::display::Stage>(backend->stage().shared_from_this());
        platform::utils::StageReference::initialize(stage);
        // Browsers start sound after the first tap or key; SDL resumes its output then.
        std::shared_ptr<platform::audio::ISoundSystem> sounds = platform::backends::audio_sdl::SdlSoundSystem::open();
        if (!sounds) sounds = std::make_shared<platform::audio::HeadlessSoundSystem>();
        // The page's own address selects the site's settings (a file: page counts as localhost).
        game::shell::Main::launch(stage, {backend->pageAddress(), false, platform::storage::Storage::shared(), sounds});
        backend->run();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "boltreef: %s\n", error.what());
        return 1;
    }
}
