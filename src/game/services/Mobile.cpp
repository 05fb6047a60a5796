/*
 * Keeps one version text for the whole program and tells the system from its first three letters.
 */
#include "game/services/Mobile.h"

namespace boltreef::game::services {

namespace {

std::string& version() {
#ifdef __EMSCRIPTEN__
    static std::string text = "WEB";
#else
    static std::string text = "DSK";
#endif
    return text;
}

}  // namespace

const std::string& Mobile::platformVersion() { return version(); }
void Mobile::setPlatformVersion(std::string text) { version() = std::move(text); }
// Searching back from position 0 makes this a case-sensitive prefix test.
bool Mobile::isIOS() { return version().rfind("IOS", 0) == 0; }
bool Mobile::isAndroid() { return version().rfind("AND", 0) == 0; }

}  // namespace boltreef::game::services
