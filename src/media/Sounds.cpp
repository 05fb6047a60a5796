/*
 * Builds the lists of sound names once and hands out references to them; `effects` is cut from
 * `all`, which itself starts from `music`.
 */
#include "media/Sounds.h"

namespace boltreef::media {

const SoundList Sounds::BOMB = {std::string(bomb_1), std::string(bomb_2), std::string(bomb_3)};
const SoundList Sounds::SPRING = {std::string(spring_1), std::string(spring_2), std::string(spring_3)};

const SoundList& Sounds::music() {
    static const SoundList names = {std::string(menu), std::string(game_back)};
    return names;
}

const SoundList& Sounds::all() {
    static const SoundList names = [] {
        // Music must stay in front: `effects` skips the first music().size() names.
        SoundList list = music();
        for (std::string_view effect : {button, medal, nut_completed, game_over, nut_screw, nut_takes_bonus,
                                        collect_star, cannon_shoots, crab, shark, item_disappears, link_button}) {
            list.emplace_back(effect);
        }
        list.insert(list.end(), BOMB.begin(), BOMB.end());
        list.insert(list.end(), SPRING.begin(), SPRING.end());
        return list;
    }();
    return names;
}

const SoundList& Sounds::effects() {
    // Drops the 2 music names and keeps the other 18: 12 single effects and 6 group members.
    static const SoundList names(all().begin() + static_cast<std::ptrdiff_t>(music().size()), all().end());
    return names;
}

}  // namespace boltreef::media
