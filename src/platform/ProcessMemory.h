#pragma once
#include <cstddef>

namespace boltreef::platform {

// What the program's memory looks like now, in bytes; 0 where the system cannot tell.
struct ProcessMemory {
    std::size_t resident = 0;  // pages the program holds in memory
    std::size_t heap = 0;      // bytes the allocator holds
    std::size_t heapFree = 0;  // of those, bytes free for reuse

    static ProcessMemory now();
};

}  // namespace boltreef::platform
