#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include <pugixml.hpp>

#include "app/LevelOptions.h"

namespace boltreef::game::data {
class AppData;
class LevelModel;
}  // namespace boltreef::game::data

namespace boltreef::app {

// What the level options name, read and checked: the level document and the walkthrough to replay.
class LevelInput {
public:
    // Bad input: a level outside the game, a file that cannot be read or is no fit document. The
    // message names what and where; the program exits with status 2.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static std::shared_ptr<game::data::LevelModel> loadLevel(const LevelOptions& options, game::data::AppData& data);
    // The walkthrough to replay (copied into `out`), or false when there is none to replay.
    static bool loadWalkthrough(const LevelOptions& options, const game::data::LevelModel& level, pugi::xml_document& out);
    // Level documents and walkthroughs are a few kilobytes; a file this large was not meant.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 4 * 1024 * 1024;
    // The text of a regular file of at most MAX_FILE_BYTES; Error naming it otherwise (a pipe or
    // a device such as /dev/zero could block or never end).
    static std::string readFile(const std::string& path);
};

}  // namespace boltreef::app
