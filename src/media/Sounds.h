#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace boltreef::media {

using SoundList = std::vector<std::string>;

// The game's sound names: the contract with the generated sound files
// (<name>.wav in the sounds folder).
class Sounds {
public:
    Sounds() = delete;

    // Music.
    static constexpr std::string_view menu = "menu";            // start and level select screens
    static constexpr std::string_view game_back = "game_back";  // location screen

    // Effects.
    static constexpr std::string_view button = "button";
    static constexpr std::string_view medal = "medal";
    static constexpr std::string_view nut_completed = "nut_completed";
    static constexpr std::string_view game_over = "game_over";
    static constexpr std::string_view nut_screw = "nut_screw";
    static constexpr std::string_view nut_takes_bonus = "nut_takes_bonus";
    static constexpr std::string_view collect_star = "collect_star";
    static constexpr std::string_view cannon_shoots = "cannon_shoots";
    static constexpr std::string_view crab = "crab";
    static constexpr std::string_view shark = "shark";
    static constexpr std::string_view item_disappears = "item_disappears";
    // The link buttons' own click sound (not `button`).
    static constexpr std::string_view link_button = "link_button";

    // Groups: one member at random each time.
    static const SoundList BOMB;
    static const SoundList SPRING;

    // Every sound file the game needs: music, effects and group members.
    static const SoundList& all();
    static const SoundList& music();
    // Every name of `all` that is not music: the effects.
    static const SoundList& effects();

private:
    // Only reached through their groups.
    static constexpr std::string_view bomb_1 = "bomb_1";
    static constexpr std::string_view bomb_2 = "bomb_2";
    static constexpr std::string_view bomb_3 = "bomb_3";
    static constexpr std::string_view spring_1 = "spring_1";
    static constexpr std::string_view spring_2 = "spring_2";
    static constexpr std::string_view spring_3 = "spring_3";
};

}  // namespace boltreef::media
