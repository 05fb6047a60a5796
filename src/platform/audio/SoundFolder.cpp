/*
 * Finds the folder that holds the sounds and turns a sound name into a file inside it. locate()
 * returns the first candidate that passes its test; the override and the final "sounds" are
 * returned without checking that they exist. File system errors count as "not there".
 */
#include "platform/audio/SoundFolder.h"

#include <cstdlib>
#include <system_error>

namespace boltreef::platform::audio {

namespace {

bool isFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// Empty when the link cannot be read, as on a system without /proc; locate() then moves on to its
// next candidate.
std::filesystem::path programFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

}  // namespace

std::filesystem::path SoundFolder::locate() {
    if (const char* forced = std::getenv(OVERRIDE_VARIABLE); forced != nullptr && *forced != '\0') return forced;
    const std::filesystem::path program = programFolder();
    if (!program.empty() && isFolder(program / "sounds")) return program / "sounds";
    if (const char* build = std::getenv("BOLTREEF_BUILD_DIR"); build != nullptr && *build != '\0') {
        if (isFolder(std::filesystem::path(build) / "sounds")) return std::filesystem::path(build) / "sounds";
    }
    return "sounds";
}

std::filesystem::path SoundFolder::fileOf(const std::filesystem::path& folder, const std::string& name) {
    // Names are plain words: nothing may climb out of the folder.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos) {
        return {};
    }
    // The order decides between duplicates: with both door.wav and door.ogg present, door.wav is
    // returned.
    for (const char* extension : {".wav", ".ogg"}) {
        std::filesystem::path file = folder / (name + extension);
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    return {};
}

}  // namespace boltreef::platform::audio
