// Whole kivohost processes, start-up and exit included, each paired with the
// process it is measured against; the two run in turn, A B A B ..., so both
// sides see the same state of the machine.
//
// - BM_CheckProcessAgainstBareParse: `kivohost check` of the sample against
//   bare_sax2_process, which only brings up the parser and parses the same
//   file once with the benchmarks' bare SAX2 reader (bare_sax2_parse.h).
// - BM_CheckIntoPipeAgainstLogOff: `kivohost check` of the sample repeated in
//   1,000 blocks, its log at info with both output streams through a pipe
//   into cat (`2>&1 | cat >/dev/null`), against the same with the log off.
//
// Each iteration's time is the wall time of A. The counters give the median
// CPU time (user + system, of every process the side started) and wall time
// of each side, and the ratios of those medians, A over B.

#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "kivohost_bench_umgebung.h"
#include "probe_bloecke.h"

namespace {

struct Lauf {
    double cpuSekunden = 0;
    double wandSekunden = 0;
    bool erfolg = false;
};

double sekunden(const timeval& zeit) {
    return static_cast<double>(zeit.tv_sec) + static_cast<double>(zeit.tv_usec) * 1e-6;
}

// The CPU time of every child of this process that has ended and been waited for.
double kinderCpuSekunden() {
    rusage verbrauch{};
    getrusage(RUSAGE_CHILDREN, &verbrauch);
    return sekunden(verbrauch.ru_utime) + sekunden(verbrauch.ru_stime);
}

// Runs the program with its arguments, standard input from and both outputs
// to /dev/null; erfolg when it exits with status 0.
Lauf starte(const std::vector<std::string>& argumente) {
    Lauf lauf;
    const double cpuVorher = kinderCpuSekunden();
    const auto anfang = std::chrono::steady_clock::now();
    const pid_t kind = kivo::bench::starteStill(argumente);
    if (kind < 0) return lauf;
    int status = 0;
    waitpid(kind, &status, 0);
    lauf.wandSekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
    lauf.cpuSekunden = kinderCpuSekunden() - cpuVorher;
    lauf.erfolg = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return lauf;
}

double median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    const std::size_t mitte = werte.size() / 2;
    return werte.size() % 2 == 1 ? werte[mitte] : (werte[mitte - 1] + werte[mitte]) / 2;
}

// Runs A and B in turn for every iteration and reports both sides' medians.
void paarweise(benchmark::State& state, const std::vector<std::string>& a, const std::vector<std::string>& b) {
    // One run of each before the clock starts: the files are in the page
    // cache and the first-run faults of the binaries are behind us.
    if (!starte(a).erfolg || !starte(b).erfolg) {
        state.SkipWithError("a command did not exit with status 0");
        return;
    }
    std::vector<double> cpuA, cpuB, wandA, wandB;
    for (auto _ : state) {
        const Lauf laufA = starte(a);
        const Lauf laufB = starte(b);
        if (!laufA.erfolg || !laufB.erfolg) {
            state.SkipWithError("a command did not exit with status 0");
            return;
        }
        state.SetIterationTime(laufA.wandSekunden);
        cpuA.push_back(laufA.cpuSekunden);
        cpuB.push_back(laufB.cpuSekunden);
        wandA.push_back(laufA.wandSekunden);
        wandB.push_back(laufB.wandSekunden);
    }
    state.counters["a_cpu_ms"] = median(cpuA) * 1e3;
    state.counters["b_cpu_ms"] = median(cpuB) * 1e3;
    state.counters["a_wall_ms"] = median(wandA) * 1e3;
    state.counters["b_wall_ms"] = median(wandB) * 1e3;
    state.counters["cpu_ratio"] = median(cpuA) / median(cpuB);
    state.counters["wall_ratio"] = median(wandA) / median(wandB);
}

void BM_CheckProcessAgainstBareParse(benchmark::State& state) {
    paarweise(state, {KIVOHOST, "check", KIVO_PROBE}, {BARE_SAX2_PROCESS, KIVO_PROBE});
}


// kivohost's check of the file at the log level, both streams through a pipe
// into cat. The paths reach the shell as arguments, never as part of its script.
std::vector<std::string> checkInPipe(const std::string& datei, const std::string& stufe) {
    return {"/bin/sh", "-c", "\"$0\" --set log.stufe=\"$1\" check \"$2\" 2>&1 | cat >/dev/null", KIVOHOST, stufe,
            datei};
}

void BM_CheckIntoPipeAgainstLogOff(benchmark::State& state) {
    kivo::bench::Arbeitsordner ordner;
    if (ordner.pfad.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string datei = ordner.pfad + "/bloecke.xml";
    std::ofstream(datei, std::ios::binary)
        << kivo::bench::probeMitBloecken(kivo::bench::leseProbe(KIVO_PROBE), static_cast<int>(state.range(0)));
    paarweise(state, checkInPipe(datei, "info"), checkInPipe(datei, "aus"));
}

BENCHMARK(BM_CheckProcessAgainstBareParse)->UseManualTime()->Iterations(31)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckIntoPipeAgainstLogOff)->Arg(1000)->UseManualTime()->Iterations(11)->Unit(benchmark::kMillisecond);

}  // namespace
