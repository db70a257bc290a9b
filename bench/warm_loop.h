#pragma once
// Timing a step in a warm loop of its own: the step runs a number of times in
// a row and the thread's CPU time of the whole loop counts.
//
// A step timed once right after a different one starts with the caches and
// branch predictors that the other step left behind. The bare parse, the
// yardstick of every ratio, is small enough to pay 1.5 to 1.7 times its warm
// cost that way, which makes every ratio against it look better than it is.
// Each side of a ratio is therefore timed in a loop of its own, and a
// benchmark gives the bare parse at least 200 runs a repetition.

#include "thread_cpu_time.h"

namespace kivo::bench {

// The CPU seconds of `runden` calls of the step, one right after the other.
template <class Schritt>
double cpuSekundenInRunden(int runden, Schritt&& schritt) {
    const double anfang = threadCpuSeconds();
    for (int runde = 0; runde < runden; ++runde) schritt();
    return threadCpuSeconds() - anfang;
}

}  // namespace kivo::bench
