/*
 * Opens the page GameURLs builds for the configured store and passes back navigateBlank's result.
 * The store is read on each call, so a change of targetAppStore counts from the next one.
 */
#include "game/services/ShareUtil.h"

#include "game/services/GameURLs.h"
#include "game/services/LibConsts.h"
#include "platform/utils/BrowserUtil.h"

namespace boltreef::game::services {

bool ShareUtil::ALL_GAMES() {
    return platform::utils::BrowserUtil::navigateBlank(GameURLs::allGamesPage(LibConsts::targetAppStore));
}

bool ShareUtil::MOREGAMES() {
    return platform::utils::BrowserUtil::navigateBlank(GameURLs::productPage(LibConsts::targetAppStore));
}

bool ShareUtil::SHARE() {
    return platform::utils::BrowserUtil::navigateBlank(GameURLs::sharePage(LibConsts::targetAppStore));
}

}  // namespace boltreef::game::services
