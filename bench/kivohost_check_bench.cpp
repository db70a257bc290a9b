// A warm check through the loaded module: readNutzdaten and bearbeiteVorgang
// over the sample return repeated in 1 and 1,000 blocks (distinct tickets),
// beside a bare Xerces SAX2 parse of the same bytes. The ratio of the two
// times is the cost of reading, checking and writing the result on top of
// the parser.

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "bare_sax2_parse.h"
#include "kivohost/modul.h"
#include "plugin2/standin/definition_provider.h"
#include "plugin2/standin/dienste.h"
#include "plugin2/standin/einstellungsdatei.h"
#include "plugin2/standin/host_konfiguration.h"
#include "plugin2/standin/plugin_host.h"
#include "plugin2/standin/processing_context.h"

namespace {

using kivo::bench::BareSax2Parse;

std::string leseDatei(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

// The sample with its block repeated, ticket i in block i.
std::string anfrage(int bloecke) {
    const std::string probe = leseDatei(KIVO_PROBE);
    const std::string endeBlock = "</Nutzdatenblock>\n";
    const std::size_t anfang = probe.find("    <Nutzdatenblock>");
    const std::size_t ende = probe.find(endeBlock) + endeBlock.size();
    const std::string block = probe.substr(anfang, ende - anfang);
    const std::string ticket = "<NutzdatenTicket>T1</NutzdatenTicket>";
    std::string alle;
    for (int i = 0; i < bloecke; ++i) {
        std::string neu = block;
        neu.replace(neu.find(ticket), ticket.size(), "<NutzdatenTicket>T" + std::to_string(i + 1) + "</NutzdatenTicket>");
        alle += neu;
    }
    return probe.substr(0, anfang) + alle + probe.substr(ende);
}

struct Host {
    Host() : modul(KIVO_MODUL) {
        konfiguration.anwenden(kivo::plugin2::standin::leseEinstellungsdatei(KIVO_EINSTELLUNGEN));
        modul.initialize(&pluginHost);
    }
    kivo::kivohost::Modul modul;
    kivo::plugin2::standin::AufzeichnenderPluginHost pluginHost;
    kivo::plugin2::standin::HostKonfiguration konfiguration;
};

void BM_ReadAndCheck(benchmark::State& state) {
    static Host host;
    const std::string xml = anfrage(static_cast<int>(state.range(0)));
    kivo::plugin2::standin::DefinitionProvider definitionen(host.konfiguration);
    kivo::plugin2::standin::ErrorTextProvider fehlertexte(host.konfiguration.fehlertexte);
    std::unique_ptr<kivo::plugin2::iface::IPalvexDataProcessingService> dienst(
        host.modul.dataProcessingFactory(nullptr, new kivo::plugin2::standin::Handle));
    for (auto _ : state) {
        kivo::plugin2::standin::ProcessingContext kontext(xml, host.konfiguration);
        std::string ergebnis;
        int code = dienst->readNutzdaten(&kontext, 0, 0);
        if (code == 0) code = dienst->bearbeiteVorgang(&kontext, &definitionen, &fehlertexte, nullptr, ergebnis);
        if (code != 0) {
            state.SkipWithError("the sample did not pass");
            break;
        }
        benchmark::DoNotOptimize(ergebnis.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(xml.size()));
}

// The same bytes through a SAX2 reader with namespaces on, validation off and
// a handler that does nothing.
void BM_BareSax2Parse(benchmark::State& state) {
    const std::string xml = anfrage(static_cast<int>(state.range(0)));
    BareSax2Parse sax2;
    for (auto _ : state) sax2.parse(xml);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(xml.size()));
}

BENCHMARK(BM_ReadAndCheck)->Arg(1)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareSax2Parse)->Arg(1)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
