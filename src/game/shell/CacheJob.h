#pragma once
#include "game/app/PrepareCacheCommand.h"

namespace boltreef::game::shell {

// The run's one bitmap-cache preparation job: the level select screen starts it, the location
// screen hurries it and waits for it. Made on first use; reset ends it (a test's end, the
// program's end).
class CacheJob {
public:
    CacheJob() = delete;

    static app::PrepareCacheCommand& command();
    static void reset();
};

}  // namespace boltreef::game::shell
