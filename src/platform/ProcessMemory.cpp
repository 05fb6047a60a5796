/*
 * Takes a snapshot of the process's memory use, leaving at 0 each figure the platform or a failed
 * read does not supply.
 */
#include "platform/ProcessMemory.h"

#include <cstdio>

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#endif

namespace boltreef::platform {

ProcessMemory ProcessMemory::now() {
    ProcessMemory memory;
#if defined(__GLIBC__)
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        unsigned long size = 0, resident = 0;
        if (std::fscanf(statm, "%lu %lu", &size, &resident) == 2) {
            // statm counts pages, not bytes: 500 resident pages of 4096 bytes give 2048000.
            memory.resident = static_cast<std::size_t>(resident) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        }
        std::fclose(statm);
    }
#if __GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33)
    struct mallinfo2 info = mallinfo2();
    // arena leaves out blocks that malloc mapped separately, so hblkhd adds them.
    memory.heap = info.arena + info.hblkhd;
    memory.heapFree = info.fordblks;
#endif
#endif
    return memory;
}

}  // namespace boltreef::platform
