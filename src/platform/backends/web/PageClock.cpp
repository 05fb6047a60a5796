/*
 * Measures from the reading taken at construction, so times start near zero for each clock.
 */
#include "platform/backends/web/PageClock.h"

#include <emscripten.h>

namespace boltreef::platform::backends::web {

PageClock::PageClock() : start_(emscripten_get_now()) {}

double PageClock::milliseconds() const { return emscripten_get_now() - start_; }

}  // namespace boltreef::platform::backends::web
