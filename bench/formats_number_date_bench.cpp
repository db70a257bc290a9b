// Date parsing by pattern and the display conversions of dates and numbers.

#include <benchmark/benchmark.h>

#include "rules/formats/format_definition_zahl.h"
#include "rules/formats/iface/datums_muster.h"
#include "rules/formats/iface/gepruefte_darstellungs_information.h"

namespace palvexrules_21_0 {
namespace {

// Both display benchmarks prepare their settings from this list before the loop, so filling it is
// not part of their times.
DarstellungsInformation deutscheDarstellung() {
    DarstellungsInformation liste;
    liste.setWert("DezimalTrenner", ",");
    liste.setWert("DatumTrenner", ".");
    liste.setWert("DatumBereichTrenner", "-");
    liste.setWert("DatumReihenfolge", "TMJ");
    return liste;
}

// Text and pattern are paired once outside the loop, so only parsing and checking are timed. They
// match place by place: 2014, 02, 01.
void BM_ParseDatumMitPruefung(benchmark::State& state) {
    const DatumMitMuster datum("20140201", "yyyyMMdd");
    for (auto _ : state) benchmark::DoNotOptimize(parseDatumMitPruefung(datum));
}
BENCHMARK(BM_ParseDatumMitPruefung);

void BM_DatumZurOberflaeche(benchmark::State& state) {
    const GepruefteDarstellungsInformation darstellung('.', deutscheDarstellung(), 2014);
    for (auto _ : state) {
        benchmark::DoNotOptimize(darstellung.datumZurOberflaeche("20140201", "yyyyMMdd", false));
    }
}
BENCHMARK(BM_DatumZurOberflaeche);

void BM_ZahlZurOberflaeche(benchmark::State& state) {
    // The record is filled by position, so these values must stay in the order in which
    // FormatRecordZahl declares its members.
    const FormatDefinitionZahl format(
        FormatRecordZahl{true, true, false, 11, 2, 2, -1, 4, 15, 15, true, "", ""});
    // The point passed here is the one used in the input "12345.67", while the list names a comma
    // as DezimalTrenner, so the text cannot simply be passed through.
    const GepruefteDarstellungsInformation darstellung('.', deutscheDarstellung(), 2014);
    for (auto _ : state) {
        benchmark::DoNotOptimize(format.convert("12345.67", darstellung, true, nullptr));
    }
}
BENCHMARK(BM_ZahlZurOberflaeche);

}  // namespace
}  // namespace palvexrules_21_0
