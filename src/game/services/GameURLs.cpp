/*
 * Builds the addresses of the game's store, review, developer and share pages. The product page is
 * the base: the review page appends a parameter to it and the share page embeds it whole, escaped.
 * A store name that is neither Apple's nor Amazon's gets the Google Play product page, while
 * allGamesPage gives the developer page only on an exact Google match.
 */
#include "game/services/GameURLs.h"

#include "game/services/BuildSettings.h"
#include "game/services/LibConsts.h"

namespace boltreef::game::services {

namespace {

// The few characters the store ids and names may hold that a query needs escaped.
std::string queryText(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == ' ') {
            out += "%20";
        } else if (c == '.' || c == '_' || c == '-' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            out += c;
        } else {
            // Two hex digits per byte, high half first: ':' is 0x3A and becomes %3A. Text in UTF-8
            // is thus escaped byte by byte.
            static const char* hex = "0123456789ABCDEF";
            out += '%';
            out += hex[(static_cast<unsigned char>(c) >> 4) & 15];
            out += hex[static_cast<unsigned char>(c) & 15];
        }
    }
    return out;
}

}  // namespace

std::string GameURLs::PLAY_APP_ID() { return BuildSettings::PLAY_APP_ID; }
std::string GameURLs::APPLE_APP_ID() { return BuildSettings::APPLE_APP_ID; }

std::string GameURLs::productPage(const std::string& store) {
    if (store == LibConsts::TARGET_APP_STORE_APPLE) return "https://apps.apple.com/app/id" + queryText(APPLE_APP_ID());
    if (store == LibConsts::TARGET_APP_STORE_AMAZON) {
        return "https://www.amazon.com/gp/mas/dl/android?p=" + queryText(PLAY_APP_ID());
    }
    return "https://play.google.com/store/apps/details?id=" + queryText(PLAY_APP_ID());
}

std::string GameURLs::reviewPage(const std::string& store) {
    // Apple's product page has no query yet, so this one opens with '?'; the other two already
    // carry one and continue with '&'.
    if (store == LibConsts::TARGET_APP_STORE_APPLE) return productPage(store) + "?action=write-review";
    if (store == LibConsts::TARGET_APP_STORE_AMAZON) return productPage(store) + "&showAll=1";
    return productPage(store) + "&showAllReviews=true";
}

std::string GameURLs::allGamesPage(const std::string& store) {
    if (store == LibConsts::TARGET_APP_STORE_GOOGLE) {
        return "https://play.google.com/store/apps/developer?id=" + queryText(BuildSettings::STORE_DEVELOPER);
    }
    return productPage(store);
}

std::string GameURLs::sharePage(const std::string& store) {
    // Escaping turns the inner page's '?', '=' and '/' into %3F, %3D and %2F, so it stays one
    // value of u.
    return "https://www.facebook.com/sharer/sharer.php?u=" + queryText(productPage(store));
}

}  // namespace boltreef::game::services
