#pragma once
#include <string>

namespace boltreef::game::services {

// Which operating system the game runs on, from the platform's version text ("IOS ...",
// "AND ..."; the desktop and the web give their own).
class Mobile {
public:
    Mobile() = delete;

    static const std::string& platformVersion();
    // A backend of a phone says what it is.
    static void setPlatformVersion(std::string version);

    static bool isIOS();
    static bool isAndroid();
};

}  // namespace boltreef::game::services
