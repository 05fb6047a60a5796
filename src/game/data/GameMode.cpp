/*
 * Defines the three modes and looks them up by name. values holds addresses, since a GameMode
 * cannot be copied and is equal only to itself.
 */
#include "game/data/GameMode.h"

#include "common/errors/ContractErrors.h"

namespace boltreef::game::data {

const GameMode GameMode::OUR_LEVEL("our");
const GameMode GameMode::USER_LEVEL("user");
const GameMode GameMode::EDITOR_LEVEL("editor");

const std::array<const GameMode*, 3>& GameMode::values() {
    static const std::array<const GameMode*, 3> all{&OUR_LEVEL, &USER_LEVEL, &EDITOR_LEVEL};
    return all;
}

const GameMode& GameMode::fromName(std::string_view name) {
    for (const GameMode* mode : values()) {
        // The comparison is exact: "our" is found, "Our" is not.
        if (mode->name() == name) return *mode;
    }
    throw common::errors::ItemNotFoundError("Game mode is not found: " + std::string(name));
}

}  // namespace boltreef::game::data
