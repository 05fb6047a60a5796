#pragma once
#include <filesystem>
#include <string>

namespace boltreef::platform::audio {

// Where the generated sound files live: "sounds/" next to the program, unless the
// environment says otherwise.
class SoundFolder {
public:
    // Override of the folder (absolute or relative path).
    static constexpr const char* OVERRIDE_VARIABLE = "BOLTREEF_SOUNDS";

    // In order: $BOLTREEF_SOUNDS; <program folder>/sounds when it exists;
    // $BOLTREEF_BUILD_DIR/sounds (tests run from below the build folder); "sounds".
    static std::filesystem::path locate();
    // The file of a named sound in `folder` (".wav", else ".ogg"); empty when none.
    static std::filesystem::path fileOf(const std::filesystem::path& folder, const std::string& name);
};

}  // namespace boltreef::platform::audio
