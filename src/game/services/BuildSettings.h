#pragma once

namespace boltreef::game::services {

// The advertising, analytics and store ids this build was made with (cmake -DBOLTREEF_...=...,
// see src/game/CMakeLists.txt). The default build carries stand-ins of the right form.
struct BuildSettings {
    BuildSettings() = delete;

    static const char* const CHARTBOOST_APP_ID;         // 24 lower-case hex digits
    static const char* const CHARTBOOST_APP_SIGNATURE;  // 40 lower-case hex digits
    static const char* const FLURRY_API_KEY_ANDROID;    // 20 upper-case letters and digits
    static const char* const FLURRY_API_KEY_IOS;        // the same form, or empty
    static const char* const PLAY_APP_ID;               // reverse domain
    static const char* const APPLE_APP_ID;              // digits, or empty
    static const char* const STORE_DEVELOPER;           // the maker's page on Google Play
};

}  // namespace boltreef::game::services
