/*
 * Drives analytics sessions through a single MyFlurry made on demand. Both startSession and
 * endSession reach it through service(), which applies the version, logging and continue settings
 * once, before the caller can use it. Ending a session destroys the object, so the next use makes
 * and configures a new one.
 */
#include "game/services/GameFlurry.h"

#include <cmath>

#include "common/utils/StringUtil.h"
#include "game/services/LibConsts.h"

namespace boltreef::game::services {

namespace {

std::unique_ptr<MyFlurry>& current() {
    static std::unique_ptr<MyFlurry> flurry;
    return flurry;
}

}  // namespace

Iflurry& GameFlurry::service() {
    if (!current()) {
        current() = std::make_unique<MyFlurry>();
        Iflurry& flurry = current()->service();
        flurry.setAppVersion(LibConsts::app_version);
        flurry.setEventLoggingEnabled(true);
        flurry.setSessionContinueSeconds(SESSION_CONTINUE_SECONDS);
    }
    return current()->service();
}

bool GameFlurry::hasService() { return current() != nullptr; }

void GameFlurry::startSession() {
    // Must come first: it fills current(), which the next line dereferences.
    Iflurry& flurry = service();
    flurry.startSession(current()->isIOS() ? LibConsts::FLURRY_API_KEY_IOS : LibConsts::FLURRY_API_KEY_ANDROID);
    flurry.logEvent(STARTED_EVENT, {{"width", common::utils::StringUtil::numberToString(LibConsts::WIDTH_ACTUAL)},
                                    {"height", common::utils::StringUtil::numberToString(LibConsts::HEIGHT_ACTUAL)}});
}

void GameFlurry::endSession() {
    Iflurry& flurry = service();
    // Logged before endSession so that the event still belongs to the session it closes.
    flurry.logEvent(STOPPED_EVENT);
    flurry.endSession();
    current().reset();
}

void GameFlurry::reset() { current().reset(); }

}  // namespace boltreef::game::services
