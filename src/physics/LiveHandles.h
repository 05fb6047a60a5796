#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace boltreef::physics {

// Which queued engine handles (bodies or joints) still stand in the engine's own list, found with
// one walk of that list rather than one walk per handle. A queued handle may be stale (its object
// went with a destroyed body) or queued twice; `take` answers true once for each live one.
// The buffers are kept between world ticks, so a warm queue allocates nothing.
class LiveHandles {
public:
    // `first` starts the engine's list (GetBodyList, GetJointList); `queued` are the handles to check.
    template <class Handle, class Queue, class HandleOf>
    void collect(Handle* first, const Queue& queued, HandleOf handleOf) {
        queued_.clear();
        for (const auto& entry : queued) queued_.push_back(handleOf(entry));
        std::sort(queued_.begin(), queued_.end());
        live_.clear();
        if (queued_.empty()) return;
        for (Handle* handle = first; handle != nullptr; handle = handle->GetNext()) {
            if (std::binary_search(queued_.begin(), queued_.end(), static_cast<const void*>(handle))) {
                live_.push_back(handle);
            }
        }
        std::sort(live_.begin(), live_.end());
        taken_.assign(live_.size(), 0);
    }

    // Room for `count` handles, so that the first queues of a level allocate nothing either.
    void reserve(std::size_t count) {
        queued_.reserve(count);
        live_.reserve(count);
        taken_.reserve(count);
    }

    // True the first time it is asked for a handle that was live at `collect`.
    bool take(const void* handle);

private:
    std::vector<const void*> queued_;
    std::vector<const void*> live_;
    std::vector<char> taken_;
};

}  // namespace boltreef::physics
