#pragma once
#include <memory>
#include <string>

#include "platform/display/DisplayContainer.h"
#include "platform/display/Stage.h"

namespace boltreef::game::services {

class MyStatistics;

// The device-wide settings, one record for the whole program. Start-up fills it (the ids and
// keys come from BuildSettings); the device services read it.
struct LibConsts {
    LibConsts() = delete;

    static constexpr const char* TARGET_APP_STORE_GOOGLE = "google";
    static constexpr const char* TARGET_APP_STORE_AMAZON = "amazon";
    static constexpr const char* TARGET_APP_STORE_APPLE = "apple";

    static inline std::weak_ptr<platform::display::Stage> stage;
    static inline std::weak_ptr<platform::display::DisplayContainer> root;
    static inline std::shared_ptr<MyStatistics> statistics;

    static inline bool isDebug = false;  // the performance overlay on the menu key
    static inline bool isIOS = false;
    static inline bool isChartboostEnabled = false;
    static inline bool isShowFullAdInit = false;  // an advertisement during start-up
    static inline std::string targetAppStore = TARGET_APP_STORE_GOOGLE;

    static inline std::string chartboost_appId;
    static inline std::string chartboost_appSignature;
    static inline std::string FLURRY_API_KEY_ANDROID;
    static inline std::string FLURRY_API_KEY_IOS;
    static inline std::string SHARED_OBJECT_NAME;
    static inline std::string app_version = "1.0.6";

    static inline int frameRate = 30;
    static inline int activateFrameRate = 30;
    static inline int physicsFrameRate = 30;
    static inline int deactivateFrameRate = 10;
    static constexpr double SPLASH_EXSIT_TIME = 5000;  // milliseconds
    // An advertisement greets a player back after this long away (milliseconds).
    static constexpr double INTERVAL_FULLSCREEN_BETWEEN_ACTIVATTE_DEACTIVATE = 120000;
    static inline double WIDTH_ACTUAL = 0;   // the real screen, reported to analytics
    static inline double HEIGHT_ACTUAL = 0;

    // Back to the defaults (a test's start, a second start-up in one process).
    static void reset();
};

}  // namespace boltreef::game::services
