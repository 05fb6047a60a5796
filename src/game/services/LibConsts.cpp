/*
 * Puts the mutable settings back to their start values, so the literals here must match the
 * initialisers in the header.
 */
#include "game/services/LibConsts.h"

#include "game/services/MyStatistics.h"

namespace boltreef::game::services {

void LibConsts::reset() {
    // The stage and root are held weakly, so letting go of them destroys neither.
    stage.reset();
    root.reset();
    statistics.reset();
    isDebug = false;
    isIOS = false;
    isChartboostEnabled = false;
    isShowFullAdInit = false;
    targetAppStore = TARGET_APP_STORE_GOOGLE;
    chartboost_appId.clear();
    chartboost_appSignature.clear();
    FLURRY_API_KEY_ANDROID.clear();
    FLURRY_API_KEY_IOS.clear();
    SHARED_OBJECT_NAME.clear();
    app_version = "1.0.6";
    frameRate = activateFrameRate = physicsFrameRate = 30;
    deactivateFrameRate = 10;
    WIDTH_ACTUAL = HEIGHT_ACTUAL = 0;
}

}  // namespace boltreef::game::services
