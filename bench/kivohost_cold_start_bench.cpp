// A cold start: loading the module, initialising it and checking the sample
// once, measured in a forked child. This process never loads the module
// itself, so every child starts from nothing; what it measures includes
// building the validator, the format definitions and the meta model.

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "cold_start.h"
#include "kivohost/modul.h"
#include "plugin2/standin/definition_provider.h"
#include "plugin2/standin/dienste.h"
#include "plugin2/standin/einstellungsdatei.h"
#include "plugin2/standin/host_konfiguration.h"
#include "plugin2/standin/plugin_host.h"
#include "plugin2/standin/processing_context.h"

namespace {

std::string leseDatei(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

void BM_DlopenToFirstCheck(benchmark::State& state) {
    // Read before the measurement: the files are the host's, not the plug-in's work.
    const std::string probe = leseDatei(KIVO_PROBE);
    kivo::plugin2::standin::HostKonfiguration konfiguration;
    konfiguration.anwenden(kivo::plugin2::standin::leseEinstellungsdatei(KIVO_EINSTELLUNGEN));
    kivo::bench::measureFirstUseInChild(state, [&] {
        kivo::kivohost::Modul modul(KIVO_MODUL);
        kivo::plugin2::standin::AufzeichnenderPluginHost pluginHost;
        modul.initialize(&pluginHost);
        kivo::plugin2::standin::DefinitionProvider definitionen(konfiguration);
        kivo::plugin2::standin::ErrorTextProvider fehlertexte(konfiguration.fehlertexte);
        kivo::plugin2::standin::ProcessingContext kontext(probe, konfiguration);
        std::unique_ptr<kivo::plugin2::iface::IPalvexDataProcessingService> dienst(
            modul.dataProcessingFactory(nullptr, new kivo::plugin2::standin::Handle));
        std::string ergebnis;
        if (dienst->readNutzdaten(&kontext, 0, 0) == 0) {
            dienst->bearbeiteVorgang(&kontext, &definitionen, &fehlertexte, nullptr, ergebnis);
        }
        benchmark::DoNotOptimize(ergebnis.data());
    });
}

BENCHMARK(BM_DlopenToFirstCheck)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
