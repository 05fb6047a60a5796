#pragma once
#include <string>

#include "common/errors/ContractErrors.h"

namespace boltreef::game::data {

// A document carried in the program (a level, the configuration) is not what the game
// reads. The message starts with the resource and line: "levels/level5.xml:12: ...".
class DataFormatError : public common::errors::GameError {
public:
    explicit DataFormatError(const std::string& message) : GameError(message) {}
};

}  // namespace boltreef::game::data
