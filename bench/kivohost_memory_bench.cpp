// The memory kivohost needs, measured on the process, never under the
// sanitizers (their shadow memory and quarantine would be counted):
//
// - BM_CheckPeakResidentSet/<blocks>: the peak resident set (getrusage of the
//   ended child, ru_maxrss) of `kivohost check` of the sample repeated in
//   1,000, 10,000 and 100,000 blocks, beside the bound of three times the
//   input and 30 MB; the one block of the sample shows what the process
//   holds before any block. Each iteration is one whole process.
// - BM_ResidentSetGrowthOver10000Checks: one process with the module loaded
//   checks the sample and a return with findings in turn, 10,000 requests in
//   all; the growth of its resident set (/proc/self/statm) between the
//   1,000th and the 10,000th request is what a long-running host keeps from
//   one request to the next.

#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "plugin2/standin/definition_provider.h"
#include "plugin2/standin/dienste.h"
#include "plugin2/standin/processing_context.h"
#include "kivohost_bench_umgebung.h"
#include "probe_bloecke.h"

namespace {

namespace standin = kivo::plugin2::standin;

// The counters count MB of 2^20 bytes.
constexpr double MEGABYTE = 1024.0 * 1024.0;

// Runs `kivohost check FILE` with every stream on /dev/null; the peak
// resident set of the ended process in bytes, or -1 when it did not exit
// with status 0.
double spitzeVonCheck(const std::string& datei) {
    const pid_t kind = kivo::bench::starteStill({KIVOHOST, "check", datei});
    if (kind < 0) return -1;
    int status = 0;
    rusage verbrauch{};
    if (wait4(kind, &status, 0, &verbrauch) != kind) return -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return static_cast<double>(verbrauch.ru_maxrss) * 1024.0;
}

void BM_CheckPeakResidentSet(benchmark::State& state) {
    const kivo::bench::Arbeitsordner ordner;
    const std::string datei = ordner.pfad + "/bloecke.xml";
    const std::string xml =
        kivo::bench::probeMitBloecken(kivo::bench::leseProbe(KIVO_PROBE), static_cast<int>(state.range(0)));
    std::ofstream(datei, std::ios::binary) << xml;
    double spitze = 0;
    for (auto _ : state) {
        spitze = spitzeVonCheck(datei);
        if (spitze < 0) {
            state.SkipWithError("kivohost check did not exit with status 0");
            return;
        }
    }
    const double eingabe = static_cast<double>(xml.size());
    const double grenze = 3 * eingabe + 30 * MEGABYTE;
    state.counters["input_MB"] = eingabe / MEGABYTE;
    state.counters["peak_rss_MB"] = spitze / MEGABYTE;
    state.counters["bound_MB"] = grenze / MEGABYTE;
    state.counters["peak_over_bound"] = spitze / grenze;
}

// The resident set of this process in bytes.
double residentSet() {
    std::ifstream statm("/proc/self/statm");
    long seiten = 0;
    long resident = 0;
    statm >> seiten >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}


void BM_ResidentSetGrowthOver10000Checks(benchmark::State& state) {
    static kivo::bench::GeladenesModul host;
    const std::string probe = kivo::bench::leseProbe(KIVO_PROBE);
    std::string mitFund = probe;
    const std::string kz36 = "<Kz36>160.00</Kz36>";
    if (mitFund.find(kz36) != std::string::npos) mitFund.erase(mitFund.find(kz36), kz36.size());
    const std::string* anfragen[] = {&probe, &mitFund};
    standin::DefinitionProvider definitionen(host.konfiguration);
    standin::ErrorTextProvider fehlertexte(host.konfiguration.fehlertexte);
    std::unique_ptr<kivo::plugin2::iface::IPalvexDataProcessingService> dienst(
        host.modul.dataProcessingFactory(nullptr, new standin::Handle));
    double nachTausend = 0;
    double nachZehntausend = 0;
    for (auto _ : state) {
        for (int anfrage = 1; anfrage <= 10000; ++anfrage) {
            standin::ProcessingContext kontext(*anfragen[anfrage % 2], host.konfiguration);
            std::string ergebnis;
            int code = dienst->readNutzdaten(&kontext, 0, 0);
            if (code == 0) code = dienst->bearbeiteVorgang(&kontext, &definitionen, &fehlertexte, nullptr, ergebnis);
            if (code != 0 && code != 610001002) {
                state.SkipWithError("a request failed");
                return;
            }
            benchmark::DoNotOptimize(ergebnis.data());
            if (anfrage == 1000) nachTausend = residentSet();
        }
        nachZehntausend = residentSet();
    }
    state.counters["rss_after_1000_MB"] = nachTausend / MEGABYTE;
    state.counters["rss_after_10000_MB"] = nachZehntausend / MEGABYTE;
    state.counters["growth_KB"] = (nachZehntausend - nachTausend) / 1024.0;
}

BENCHMARK(BM_CheckPeakResidentSet)->Arg(1)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResidentSetGrowthOver10000Checks)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
