// What the frame adds to the engine: the whole request (readNutzdaten and
// bearbeiteVorgang through the module's service, with the stand-in's host
// objects and the default settings) over the sample with its block repeated
// 1, 10, 100 and 1,000 times, against the engine's own read and check of the
// same payloads (the payload reader into the engine's field store and
// checkAll with the host's tax-number data), in bare SAX2 parses of the
// submission.
//
// Each phase is timed in a warm loop of its own (CPU time of the thread),
// the bare parse in at least 200 runs a repetition, never call by call after
// another phase (see warm_loop.h for why). Each benchmark reports the median
// of three repetitions:
//     x               whole request / bare parse of the submission
//     engine_x        the engine's read and check of every payload / bare parse
//     frame_parses    (whole request - engine) / bare parse: what the frame
//                     adds, in bare parses of a block
//     frame_us_block  microseconds the frame adds a block

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bare_sax2_parse.h"
#include "host_anfrage.h"
#include "kivoyel2/defdaten_steuernummer_impl.h"
#include "plugin2/standin/definition_provider.h"
#include "plugin2/standin/dienste.h"
#include "plugin2/standin/einstellungen.h"
#include "plugin2/standin/einstellungsdatei.h"
#include "plugin2/standin/host_konfiguration.h"
#include "plugin2/standin/plugin_host.h"
#include "plugins/vat_advance_return/common/exports.h"
#include "plugins/vat_advance_return/common/validator_instanz.h"
#include "probe_bloecke.h"
#include "rules/engine/daten_impl.h"
#include "rules/engine/ergebnis_facade.h"
#include "rules/engine/logger_impl.h"
#include "rules/engine/reader/nxml_reader.h"
#include "rules/engine/reader/steuerungs_information.h"
#include "rules/engine/run/zr_validator.h"
#include "rules/engine/validierungs_modus.h"
#include "warm_loop.h"

namespace {

using kivo::bench::BareSax2Parse;
namespace standin = kivo::plugin2::standin;
namespace pr = palvexrules_21_0;

struct Host {
    Host() {
        konfiguration.anwenden(standin::leseEinstellungsdatei(KIVO_EINSTELLUNGEN));
        standin::installiereFabriken(konfiguration.einstellungen);
        kivo_plugin2_initialize(&pluginHost);
    }
    standin::AufzeichnenderPluginHost pluginHost;
    standin::HostKonfiguration konfiguration;
};

Host& host() {
    static Host einziger;
    return einziger;
}

// The sample's payload as the frame hands it to the payload reader.
std::string nutzdaten(const std::string& probe) {
    const std::string schluss = "</Anmeldungssteuern>";
    const std::size_t von = probe.find("<Anmeldungssteuern");
    const std::size_t bis = probe.find(schluss) + schluss.size();
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>" + probe.substr(von, bis - von);
}

// The engine alone on one payload: read into its field store, then checkAll.
class Engine {
public:
    Engine() : definitionen(host().konfiguration), defdaten(&definitionen) {
        modus.defdatenSteuernummer = &defdaten;
    }

    bool liesUndPruefe(const std::string& text) {
        pr::DatenImpl daten;
        pr::SteuerungsInformation steuerung;
        std::map<std::string, std::string> zusatzdaten;
        pr::NXMLReaderKontext kontext{&steuerung, &daten, &zusatzdaten};
        std::vector<pr::Einlesefehler> lesefehler;
        pr::LoggerImpl logger;
        reader.read(text, kontext, {}, &logger, lesefehler);
        pr::ErgebnisFacade ergebnis;
        kivo::ustva::getValidatorInstanz()->checkAll(daten, {}, ergebnis, modus, logger);
        return lesefehler.empty() && ergebnis.getAnzahl(1) == 0;
    }

private:
    pr::NXMLReader reader;
    standin::DefinitionProvider definitionen;
    kivo::yel2::DefdatenSteuernummerImpl defdaten;
    pr::ValidierungsModus modus;
};

constexpr int kParseRunden = 200;

void BM_FrameOverhead(benchmark::State& state) {
    const int bloecke = static_cast<int>(state.range(0));
    const std::string probe = kivo::bench::leseProbe(KIVO_PROBE);
    const std::string xml = kivo::bench::probeMitBloecken(probe, bloecke);
    const std::string payload = nutzdaten(probe);
    const int runden = std::max(5, 1000 / bloecke);
    kivo::bench::HostAnfrage anfrage(host().konfiguration,
                                     kivo_plugin_get_dataprocessing_service_ustva(nullptr, new standin::Handle));
    Engine engine;
    if (!anfrage.check(xml) || !engine.liesUndPruefe(payload)) {
        state.SkipWithError("the sample did not pass");
        return;
    }
    BareSax2Parse sax2;
    double parse = 0;
    double ganz = 0;
    double nurEngine = 0;
    for (auto _ : state) {
        parse += kivo::bench::cpuSekundenInRunden(kParseRunden, [&] { sax2.parse(xml); }) / kParseRunden;
        ganz += kivo::bench::cpuSekundenInRunden(runden, [&] { anfrage.check(xml); }) / runden;
        nurEngine += kivo::bench::cpuSekundenInRunden(runden, [&] {
                         for (int i = 0; i < bloecke; ++i) engine.liesUndPruefe(payload);
                     }) /
                     runden;
    }
    state.counters["x"] = ganz / parse;
    state.counters["engine_x"] = nurEngine / parse;
    state.counters["frame_parses"] = (ganz - nurEngine) / parse;
    state.counters["frame_us_block"] = (ganz - nurEngine) * 1e6 / static_cast<double>(state.iterations()) / bloecke;
}

BENCHMARK(BM_FrameOverhead)->Apply(kivo::bench::jeBlockzahl);

}  // namespace
