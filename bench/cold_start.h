#pragma once
// Measures a first use (a process-wide object built on demand) once, in a
// forked child process, so that each measurement starts cold whatever the
// benchmarks before it built in this process.

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>

#include <benchmark/benchmark.h>

#include "thread_cpu_time.h"
#include "util/clock.h"

namespace kivo::bench {

// Runs `firstUse` in a child for every iteration of `state` and records
// the child's own measurement as the iteration's time (use UseManualTime()).
// The counter cpu_ms gives the child's CPU time for it, which on a busy
// machine stays near what an idle one would take.
// `prepare` runs in the child before the clock starts and hands firstUse
// what it needs (such as data read beforehand).
template <class Prepare, class FirstUse>
void measureFirstUseInChild(benchmark::State& state, Prepare prepare, FirstUse firstUse) {
    struct Messung {
        std::int64_t mikrosekunden;
        double cpuSekunden;
    };
    double cpuSekunden = 0;
    for (auto _ : state) {
        int kanal[2];
        if (pipe(kanal) != 0) {
            state.SkipWithError("pipe fehlgeschlagen");
            return;
        }
        const pid_t kind = fork();
        if (kind == 0) {
            close(kanal[0]);
            auto prepared = prepare();
            const double cpuStart = threadCpuSeconds();
            const std::int64_t start = kivo::util::microsecondsElapsed();
            firstUse(prepared);
            const Messung messung{kivo::util::microsecondsElapsed() - start, threadCpuSeconds() - cpuStart};
            const ssize_t geschrieben = write(kanal[1], &messung, sizeof messung);
            _exit(geschrieben == sizeof messung ? 0 : 1);
        }
        // The parent's write end is closed first: a child that ends without
        // writing then gives an empty read instead of a read that never returns.
        close(kanal[1]);
        if (kind < 0) {
            close(kanal[0]);
            state.SkipWithError("fork fehlgeschlagen");
            return;
        }
        Messung messung{};
        const ssize_t gelesen = read(kanal[0], &messung, sizeof messung);
        close(kanal[0]);
        int status = 0;
        waitpid(kind, &status, 0);
        if (gelesen != sizeof messung) {
            state.SkipWithError("keine Messung vom Kindprozess");
            return;
        }
        state.SetIterationTime(static_cast<double>(messung.mikrosekunden) / 1e6);
        cpuSekunden += messung.cpuSekunden;
    }
    state.counters["cpu_ms"] = cpuSekunden * 1e3 / static_cast<double>(state.iterations());
}

template <class FirstUse>
void measureFirstUseInChild(benchmark::State& state, FirstUse firstUse) {
    measureFirstUseInChild(
        state, [] { return 0; }, [&firstUse](int) { firstUse(); });
}

}  // namespace kivo::bench
