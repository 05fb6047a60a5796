#pragma once

namespace boltreef::game::services {

// Store and share pages, opened in the user's browser for the store of LibConsts::targetAppStore.
class ShareUtil {
public:
    ShareUtil() = delete;

    // The page of all the maker's games ("btnMoreGames").
    static bool ALL_GAMES();
    // The game's own store page.
    static bool MOREGAMES();
    // A share page for the game's store page.
    static bool SHARE();
};

}  // namespace boltreef::game::services
