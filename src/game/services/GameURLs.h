#pragma once
#include <string>

namespace boltreef::game::services {

// Store pages of this game and its maker, built from the store ids of the build.
class GameURLs {
public:
    GameURLs() = delete;

    static std::string PLAY_APP_ID();
    static std::string APPLE_APP_ID();

    // The game's own page in a store ("google", "amazon" or "apple").
    static std::string productPage(const std::string& store);
    static std::string reviewPage(const std::string& store);
    // The page listing the maker's games: the developer page on Google Play, the game's own
    // page on the App Store, a product page on Amazon.
    static std::string allGamesPage(const std::string& store);
    // A social network's share page for the game's store page.
    static std::string sharePage(const std::string& store);
};

}  // namespace boltreef::game::services
