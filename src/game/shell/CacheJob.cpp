/*
 * Holds one job in a function-local static; after reset, command builds a new one, so don't keep
 * its reference across a reset.
 */
#include "game/shell/CacheJob.h"

#include <memory>

namespace boltreef::game::shell {

namespace {

std::unique_ptr<app::PrepareCacheCommand>& current() {
    static std::unique_ptr<app::PrepareCacheCommand> job;
    return job;
}

}  // namespace

app::PrepareCacheCommand& CacheJob::command() {
    if (!current()) current() = std::make_unique<app::PrepareCacheCommand>();
    return *current();
}

void CacheJob::reset() { current().reset(); }

}  // namespace boltreef::game::shell
