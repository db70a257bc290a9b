#pragma once
// The CPU time this thread has used, in seconds: the paired timings of the
// benchmarks take it instead of the wall clock, which on a shared machine
// also counts the time other processes held the core.

#include <time.h>

namespace kivo::bench {

inline double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace kivo::bench
