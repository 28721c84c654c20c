#pragma once

// The process's resident memory, read from /proc/self/statm.

#include <cstdio>
#include <unistd.h>

namespace tess {

// Resident memory in KiB; 0 when it cannot be read.
inline double ResidentKiB()
{
    long pages = 0, resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f)
        return 0;
    const int read = std::fscanf(f, "%ld %ld", &pages, &resident);
    std::fclose(f);
    return read == 2 ? double(resident) * double(sysconf(_SC_PAGESIZE)) / 1024.0 : 0;
}

}  // namespace tess
