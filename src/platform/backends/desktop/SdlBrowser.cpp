/*
 * Hands a link to the system through SDL; a failure is only logged, so callers never see it.
 */
#include "platform/backends/desktop/SdlBrowser.h"

#include <SDL.h>

namespace boltreef::platform::backends::desktop {

void SdlBrowser::open(const std::string& url, const std::string& window) {
    (void)window;
    if (SDL_OpenURL(url.c_str()) != 0) logger_.warn("Cannot open", url, SDL_GetError());
}

}  // namespace boltreef::platform::backends::desktop
