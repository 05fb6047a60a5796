// boltreef in a web page: the browser loads the program, main sets the stage up and hands
// the frame loop to the page, then returns; the program lives on in the page.
#include <cstdio>
#include <exception>
#include <memory>

#include "app/StagePicture.h"
#include "media/MusicPlayer.h"
#include "media/Sounds.h"
#include "platform/Runtime.h"
#include "platform/audio/HeadlessSoundSystem.h"
#include "platform/backends/audio_sdl/SdlSoundSystem.h"
#include "platform/backends/web/WebBackend.h"
#include "platform/symbols/SymbolLibrary.h"
#include "platform/utils/StageReference.h"

namespace {

using namespace boltreef;

// Everything the page runs on, for the page's whole life.
struct Page {
    platform::backends::web::WebBackend backend;
    std::unique_ptr<platform::audio::ISoundSystem> sounds;
    std::unique_ptr<media::MusicPlayer> music;
};

}  // namespace

int main() {
    try {
        // Broken documents carried in the program fail here, with document and line.
        platform::symbols::SymbolLibrary::instance();
        platform::backends::web::WebBackend::installStorage();
        static auto* page = new Page();  // never destroyed: the page ends the program
        platform::utils::StageReference::initialize(
            std::static_pointer_cast<platform::display::Stage>(page->backend.stage().shared_from_this()));
        auto picture = app::StagePicture::make({});
        if (!picture) return 1;
        app::StagePicture::place(page->backend.stage(), picture);

        page->backend.run();  // draws the first frame
        // Then the menu music, as on the desktop (decoding it takes a while: the picture comes
        // first). Browsers start sound after the first tap or key.
        platform::Runtime::instance().startTimer(0, [] {
            page->sounds = platform::backends::audio_sdl::SdlSoundSystem::open();
            if (!page->sounds) page->sounds = std::make_unique<platform::audio::HeadlessSoundSystem>();
            page->music = std::make_unique<media::MusicPlayer>(*page->sounds);
            page->music->playLoop(media::Sounds::menu);
        });
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "boltreef: %s\n", error.what());
        return 1;
    }
}
