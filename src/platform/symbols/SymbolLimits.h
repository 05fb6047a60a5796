#pragma once
// Bounds a symbol document must keep, so that reading and building stay small and safe
// whatever a document says. The shipped symbols stay far inside them.
#include <cstdint>

namespace boltreef::platform::symbols {

struct SymbolLimits {
    // Levels of display objects one symbol builds, counting nested groups and the content of
    // the symbols it uses; deeper trees would exhaust the stack of the readers and builders.
    static constexpr int MAX_NESTING = 64;
    // Frames of one timeline: two minutes at 30 frames a second.
    static constexpr int MAX_FRAMES = 3600;
    // Display objects one build of a symbol may make: every <use> builds its symbol anew, so
    // symbols that use each other several times would otherwise grow exponentially.
    static constexpr std::int64_t MAX_OBJECTS = 20000;
    // Frames and placements of clip timelines in one build (a clip of 60 frames showing one
    // child throughout counts 120), for the same reason; each takes about 50 to 120 bytes.
    static constexpr std::int64_t MAX_TIMELINE = 200000;
};

}  // namespace boltreef::platform::symbols
