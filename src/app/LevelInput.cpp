/*
 * Turns the level options into a parsed level and, when one is asked for, a walkthrough to replay.
 * Files go through readFile, which bounds their size, and then through XmlDocument::parse;
 * embedded levels come from the repository in AppData. Format errors are rethrown as
 * LevelInput::Error, so a caller needs to catch one type for bad input.
 */
#include "app/LevelInput.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "common/errors/ContractErrors.h"
#include "game/data/AppData.h"
#include "game/data/DataFormatError.h"
#include "game/data/EmbeddedLevelRepo.h"
#include "game/data/LevelModel.h"
#include "game/data/XmlDocument.h"

namespace boltreef::app {

using game::data::DataFormatError;
using game::data::XmlDocument;

std::string LevelInput::readFile(const std::string& path) {
    std::error_code status;
    // A missing path passes this test and fails at the open below, where errno gives the reason.
    if (std::filesystem::exists(path, status) && !std::filesystem::is_regular_file(path, status)) {
        throw Error("cannot read " + path + ": it is not a regular file");
    }
    const std::uintmax_t size = std::filesystem::file_size(path, status);
    // file_size returns the largest uintmax_t on failure, so the size counts only when no error
    // was set.
    if (!status && size > MAX_FILE_BYTES) {
        throw Error("cannot read " + path + ": it is larger than " + std::to_string(MAX_FILE_BYTES >> 20) + " MB");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Error("cannot read " + path + ": " + std::strerror(errno));
    std::string text;
    char buffer[65536];
    // The last block is usually short: read() then fails but gcount() still holds its bytes. A
    // file of 70000 bytes comes as 65536 and then 4464.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        // It may have grown since.
        if (text.size() > MAX_FILE_BYTES) {
            throw Error("cannot read " + path + ": it is larger than " + std::to_string(MAX_FILE_BYTES >> 20) + " MB");
        }
    }
    if (in.bad()) throw Error("cannot read " + path + ": " + std::strerror(errno));
    return text;
}

std::shared_ptr<game::data::LevelModel> LevelInput::loadLevel(const LevelOptions& options, game::data::AppData& data) {
    try {
        if (!options.levelFile.empty()) {
            auto model = std::make_shared<game::data::LevelModel>(XmlDocument::parse(options.levelFile, readFile(options.levelFile)));
            model->name = options.levelFile;
            return model;
        }
        // Needs `level` to be set when there is no level file, which LevelOptions::active() tells.
        const int number = *options.level;
        // The option parser checks only that the number is at least 1; the upper end is known
        // here.
        if (number < 1 || number > game::data::EmbeddedLevelRepo::DOCUMENTS_COUNT) {
            throw Error("there is no level " + std::to_string(number) + ": the levels are 1 to " +
                        std::to_string(game::data::EmbeddedLevelRepo::DOCUMENTS_COUNT));
        }
        return data.levelRepo().getLevel(number);
    } catch (const DataFormatError& error) {
        throw Error(error.what());
    }
}

bool LevelInput::loadWalkthrough(const LevelOptions& options, const game::data::LevelModel& level, pugi::xml_document& out) {
    if (options.replay) {
        out.append_copy(level.walkthrough());
        return true;
    }
    if (options.walkthroughFile.empty()) return false;
    std::shared_ptr<XmlDocument> document;
    try {
        document = XmlDocument::parse(options.walkthroughFile, readFile(options.walkthroughFile));
    } catch (const DataFormatError& error) {
        throw Error(error.what());
    }
    pugi::xml_node root = document->root();
    const std::string_view name = root.name();
    if (name == "data") {
        root = root.child("walkthrough");
        // `root` is empty at this point, so the position is taken from the document's own root.
        if (!root) throw Error(document->where(document->root()) + ": the level document has no <walkthrough>");
    } else if (name != "walkthrough" && name != "actions") {
        throw Error(document->where(root) + ": <" + std::string(name) +
                    "> is no walkthrough (expected <walkthrough>, <actions> or a level document)");
    }
    // A deep copy, because `document` and its nodes go when this function returns.
    out.append_copy(root);
    return true;
}

}  // namespace boltreef::app
