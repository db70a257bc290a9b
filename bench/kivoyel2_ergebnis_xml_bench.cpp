// The result document of 1, 100 and 10,000 kept errors, written into an
// empty text and appended to a document already there, beside a bare Xerces
// SAX2 parse of the written bytes: the ratio of the times is the cost of the
// DOM building and serialising over reading the same text once.
//
// The bare parse is timed in a benchmark of its own, at least 200 parses a
// repetition, never call by call right after the measured code: a parse run
// just after other code starts with the caches and predictors that code left
// and costs 1.5 to 1.7 times its warm cost, which would flatter the ratio.
// Ratios are of the medians of three repetitions.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bare_sax2_parse.h"
#include "kivoyel2/yel_daten.h"
#include "kivoyel2/yel_ergebnis.h"
#include "kivoyel2/yel_identifier.h"
#include "util/xml/str_x.h"

namespace {

using kivo::bench::BareSax2Parse;

using kivo::yel2::YELDaten;
using kivo::yel2::YELIdentifier;
using kivo::yel2::YelErgebnis;

// A collector without limit holding n rule errors of one block, as the rule
// engine reports them.
std::unique_ptr<YelErgebnis> collector(YELDaten& block, int n) {
    auto ergebnis = std::make_unique<YelErgebnis>(nullptr, nullptr, nullptr, nullptr);
    ergebnis->setAktuelleNutzdaten(&block);
    for (int i = 0; i < n; ++i) {
        ergebnis->addFehler("/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Regel_" + std::to_string(i % 31),
                            std::to_string(110085037 + i % 31),
                            new YELIdentifier("/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz81",
                                              std::vector<int>{1, 1, 1, i + 1}),
                            nullptr,
                            "Der Wert in Kz 81 (\xA4) ist gr\xF6\xDF" "er als erlaubt; bitte pr\xFC" "fen.", 1);
    }
    return ergebnis;
}

YELDaten& block() {
    static YELDaten daten("/Palvex[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]");
    daten.setNutzdatenticket("T-0001");
    return daten;
}

std::string written(int n) {
    std::string xml;
    collector(block(), n)->schreibeErgebnisXml(xml, true);
    return xml;
}

void BM_ErgebnisXmlNeu(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::unique_ptr<YelErgebnis> ergebnis = collector(block(), n);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string xml;
        ergebnis->schreibeErgebnisXml(xml, true);
        bytes = xml.size();
        benchmark::DoNotOptimize(xml.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// The same records appended to a document that already holds them once.
void BM_ErgebnisXmlErweitern(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::unique_ptr<YelErgebnis> ergebnis = collector(block(), n);
    const std::string vorhanden = written(n);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string xml = vorhanden;
        ergebnis->schreibeErgebnisXml(xml, true);
        bytes = xml.size();
        benchmark::DoNotOptimize(xml.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// A SAX2 reader with namespaces on and a handler that does nothing, over the
// bytes the writer produced for a new document.
void BM_BareSax2Parse(benchmark::State& state) {
    const std::string xml = written(static_cast<int>(state.range(0)));
    BareSax2Parse sax2;
    for (auto _ : state) sax2.parse(xml);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * xml.size()));
}

BENCHMARK(BM_ErgebnisXmlNeu)->Arg(1)->Arg(100)->Arg(10000)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ErgebnisXmlErweitern)
    ->Arg(1)
    ->Arg(100)
    ->Arg(10000)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareSax2Parse)
    ->Arg(1)
    ->Arg(100)
    ->Arg(10000)
    ->Iterations(200)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
