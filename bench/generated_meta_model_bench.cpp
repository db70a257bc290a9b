// Cost of the 2014 return's meta data: the first use in a process, which
// builds the field format data and the whole meta model, a further build of
// the model over the already built field format data, and the lookups a
// check run makes per field once the model stands.

#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "cold_start.h"

#include "plugins/vat_advance_return/generated/meta_kivo_ustva_2014.h"
#include "rules/meta/iface/meta_feld.h"
#include "rules/meta/meta_data_validierung_intern.h"
#include "util/clock.h"

namespace {

using kivo_ustva_2014::Meta_kivo_ustva_2014;
using kivo_ustva_2014::getMetaInstanz;

const std::string kz81Pfad = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz81";

// Set before this process first asks for the meta data; a child forked
// afterwards would find the model built and measure nothing.
bool modellGebaut = false;

Meta_kivo_ustva_2014& warmesModell() {
    modellGebaut = true;
    return *getMetaInstanz();
}

// Registered first, so that the child normally starts from a process in
// which nothing has built the meta data yet.
void BM_ErsteNutzung(benchmark::State& state) {
    if (modellGebaut) {
        state.SkipWithError("Metadaten in diesem Prozess schon gebaut");
        return;
    }
    kivo::bench::measureFirstUseInChild(state, [] { benchmark::DoNotOptimize(getMetaInstanz()); });
}
BENCHMARK(BM_ErsteNutzung)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The model alone: containers, page, 112 fields and the view, over the field
// format data that the first use left behind.
void BM_ModellNeuAufbauen(benchmark::State& state) {
    warmesModell();
    for (auto _ : state) {
        Meta_kivo_ustva_2014 modell;
        benchmark::DoNotOptimize(&modell);
    }
}
BENCHMARK(BM_ModellNeuAufbauen)->Unit(benchmark::kMicrosecond);

// The field number by unique name, as the partial checkers ask it.
void BM_FeldnummerUeberSicht(benchmark::State& state) {
    const palvexrules_21_0::IMetaDataValidierung& sicht = *warmesModell().getMetaDataValidierung();
    const std::string name = "Kz81";
    for (auto _ : state) benchmark::DoNotOptimize(sicht.getValidierung(name));
}
BENCHMARK(BM_FeldnummerUeberSicht);

// The unique name of a payload element path, as the formal pass asks it.
void BM_UniqueNameUeberPfad(benchmark::State& state) {
    const palvexrules_21_0::IMetaDataValidierung& sicht = *warmesModell().getMetaDataValidierung();
    for (auto _ : state) benchmark::DoNotOptimize(sicht.getUniqueName(kz81Pfad));
}
BENCHMARK(BM_UniqueNameUeberPfad);

// A field and one of its format attributes through the data-kind interface.
void BM_FeldattributUeberMetaFeld(benchmark::State& state) {
    const Meta_kivo_ustva_2014& modell = warmesModell();
    const std::string name = "Kz81";
    const std::string schluessel = "MaxLaenge";
    for (auto _ : state) {
        const palvexrules_21_0::IMetaFeld* feld = modell.getMetaFeld(name);
        benchmark::DoNotOptimize(&feld->getWert(schluessel));
    }
}
BENCHMARK(BM_FeldattributUeberMetaFeld);

}  // namespace
