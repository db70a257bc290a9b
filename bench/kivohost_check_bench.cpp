// A warm check through the loaded module, as a host calls it:
// readNutzdaten and bearbeiteVorgang over the sample with its block repeated
// 1, 10, 100 and 1,000 times (distinct tickets), without a logger and with
// the stand-in's logger at warn, beside a bare SAX2 parse of the same bytes.
//
// Each side is timed in a warm loop of its own (CPU time of the thread), the
// bare parse in at least 200 runs a repetition, never call by call right
// after the check: a parse timed just after a check starts with the caches
// and predictors the check left and costs 1.5 to 1.7 times its warm cost,
// which would flatter every ratio (see warm_loop.h). Run with
//     taskset -c <core> build-rel/bench/kivohost_check_bench
// each benchmark reports the median of three repetitions:
//     x          check without logger / bare parse
//     warn_x     check with the logger at warn / check without logger
//     us_block   microseconds a block of the check without logger
// The cost per block at 1,000 blocks over 10 blocks is us_block of
// BM_ReadAndCheck/1000 over us_block of BM_ReadAndCheck/10. BM_ChecksOnThreads
// runs the sample on several threads at once.

#include <algorithm>
#include <ostream>
#include <streambuf>
#include <string>

#include <benchmark/benchmark.h>

#include "bare_sax2_parse.h"
#include "host_anfrage.h"
#include "kivohost/modul.h"
#include "plugin2/standin/dienste.h"
#include "plugin2/standin/einstellungsdatei.h"
#include "plugin2/standin/host_konfiguration.h"
#include "plugin2/standin/logger.h"
#include "plugin2/standin/plugin_host.h"
#include "kivohost_bench_umgebung.h"
#include "probe_bloecke.h"
#include "warm_loop.h"

namespace {

using kivo::bench::BareSax2Parse;
namespace standin = kivo::plugin2::standin;

using Host = kivo::bench::GeladenesModul;

Host& host() {
    static Host einziger;
    return einziger;
}

// A stream that drops what it is given, for the logger's lines.
class Verwerfen : public std::streambuf {
protected:
    int overflow(int zeichen) override { return zeichen; }
    std::streamsize xsputn(const char*, std::streamsize anzahl) override { return anzahl; }
};

// A request through a new service of the loaded module.
kivo::bench::HostAnfrage anfrageMit(kivo::plugin2::iface::ILogger* logger) {
    return kivo::bench::HostAnfrage(host().konfiguration, host().modul.dataProcessingFactory(logger, new standin::Handle));
}

constexpr int kParseRunden = 200;

void BM_ReadAndCheck(benchmark::State& state) {
    const int bloecke = static_cast<int>(state.range(0));
    const std::string xml = kivo::bench::probeMitBloecken(kivo::bench::leseProbe(KIVO_PROBE), bloecke);
    const int runden = std::max(5, 1000 / bloecke);
    Verwerfen verworfen;
    std::ostream senke(&verworfen);
    kivo::bench::HostAnfrage ohneLogger = anfrageMit(nullptr);
    if (!ohneLogger.check(xml)) {
        state.SkipWithError("the sample did not pass");
        return;
    }
    BareSax2Parse sax2;
    double parse = 0;
    double pruefen = 0;
    double pruefenWarn = 0;
    for (auto _ : state) {
        parse += kivo::bench::cpuSekundenInRunden(kParseRunden, [&] { sax2.parse(xml); }) / kParseRunden;
        pruefen += kivo::bench::cpuSekundenInRunden(runden, [&] { ohneLogger.check(xml); }) / runden;
        // A logger of its own for each repetition, so that every repetition
        // starts from the same state.
        standin::StreamLogger warnLogger(senke, standin::LogStufe::WARN);
        kivo::bench::HostAnfrage mitLogger = anfrageMit(&warnLogger);
        mitLogger.check(xml);
        pruefenWarn += kivo::bench::cpuSekundenInRunden(runden, [&] { mitLogger.check(xml); }) / runden;
    }
    state.counters["x"] = pruefen / parse;
    state.counters["warn_x"] = pruefenWarn / pruefen;
    state.counters["us_block"] = pruefen * 1e6 / static_cast<double>(state.iterations()) / bloecke;
    state.counters["parse_us"] = parse * 1e6 / static_cast<double>(state.iterations());
}

BENCHMARK(BM_ReadAndCheck)->Apply(kivo::bench::jeBlockzahl);

// Checks of the sample on 1 to 8 threads at once, each thread with a service
// of its own, as a filing server runs them. items_per_second is the rate of
// all threads together: it grows with the threads as long as each has a
// core and nothing shared makes them wait for each other. Run it on as many
// cores as threads, for instance
//     taskset -c 8-15 build-rel/bench/kivohost_check_bench --benchmark_filter=OnThreads
void BM_ChecksOnThreads(benchmark::State& state) {
    static const std::string xml = kivo::bench::leseProbe(KIVO_PROBE);
    kivo::bench::HostAnfrage anfrage = anfrageMit(nullptr);
    for (auto _ : state) {
        if (!anfrage.check(xml)) {
            state.SkipWithError("the sample did not pass");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_ChecksOnThreads)
    ->ThreadRange(1, 8)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
