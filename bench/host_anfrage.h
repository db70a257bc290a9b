#pragma once
// One request as a host makes it, for the benchmarks that time whole
// requests: a new context over the submission, readNutzdaten, and on 0
// bearbeiteVorgang with the stand-in's definition and error-text providers.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "plugin2/iface/palvex_data_processing_service.h"
#include "plugin2/standin/definition_provider.h"
#include "plugin2/standin/dienste.h"
#include "plugin2/standin/host_konfiguration.h"
#include "plugin2/standin/processing_context.h"

namespace kivo::bench {

class HostAnfrage {
public:
    // The configuration must outlive the request; the service is owned from here.
    HostAnfrage(const kivo::plugin2::standin::HostKonfiguration& konfiguration,
                kivo::plugin2::iface::IPalvexDataProcessingService* dienst)
        : konfiguration(konfiguration),
          definitionen(konfiguration),
          fehlertexte(konfiguration.fehlertexte),
          dienst(dienst) {}

    // True when the request answers 0.
    bool check(const std::string& xml) {
        kivo::plugin2::standin::ProcessingContext kontext(xml, konfiguration);
        std::string ergebnis;
        int code = dienst->readNutzdaten(&kontext, 0, 0);
        if (code == 0) code = dienst->bearbeiteVorgang(&kontext, &definitionen, &fehlertexte, nullptr, ergebnis);
        benchmark::DoNotOptimize(ergebnis.data());
        return code == 0;
    }

private:
    const kivo::plugin2::standin::HostKonfiguration& konfiguration;
    kivo::plugin2::standin::DefinitionProvider definitionen;
    kivo::plugin2::standin::ErrorTextProvider fehlertexte;
    std::unique_ptr<kivo::plugin2::iface::IPalvexDataProcessingService> dienst;
};

// The block counts of the whole-request benchmarks: one warm round each
// repetition, the median of three repetitions reported.
inline void jeBlockzahl(benchmark::internal::Benchmark* messung) {
    messung->Arg(1)->Arg(10)->Arg(100)->Arg(1000);
    messung->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
}

}  // namespace kivo::bench
