/*
 * Hands out each live handle once: a binary search finds its slot, and the matching flag marks it
 * taken.
 */
#include "physics/LiveHandles.h"

namespace boltreef::physics {

bool LiveHandles::take(const void* handle) {
    auto at = std::lower_bound(live_.begin(), live_.end(), handle);
    if (at == live_.end() || *at != handle) return false;
    char& taken = taken_[static_cast<std::size_t>(at - live_.begin())];
    if (taken) return false;
    taken = 1;
    return true;
}

}  // namespace boltreef::physics
