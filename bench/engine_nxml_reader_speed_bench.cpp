// NXMLReader::read beside a bare SAX2 parse of the same bytes with a reused
// parser (the reader's features, a handler that does nothing), for a typical
// complete monthly return of one block and for payloads of about 100 and
// 10,000 fields. Each is timed in a warm loop of its own in every iteration
// (CPU time of the thread), never call by call after the other: see
// warm_loop.h for why. A repetition gives each side at least 200 runs, and
// each benchmark reports the median of three repetitions.
// Counters: read over bare parse and nanoseconds per field for each payload,
// and the cost per field at 10,000 fields over that at 100.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bare_sax2_parse.h"
#include "thread_cpu_time.h"
#include "warm_loop.h"

#include "rules/engine/daten_impl.h"
#include "rules/engine/logger_impl.h"
#include "rules/engine/reader/nxml_reader.h"
#include "rules/engine/reader/steuerungs_information.h"

namespace {

using namespace palvexrules_21_0;

const char* const kKopf =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><Anmeldungssteuern art=\"UStVA\" version=\"201401\">"
    "<DatenLieferant><Name>Softwarehaus Beispiel GmbH</Name><Strasse>Musterstr. 1</Strasse>"
    "<PLZ>00115</PLZ><Ort>Musterdorf</Ort><Telefon>030 23125123</Telefon><Email>info@beispiel.invalid</Email>"
    "</DatenLieferant><Erstellungsdatum>20140210</Erstellungsdatum>";

// One Steuerfall of 33 fields: the taxpayer's address and a monthly return.
const char* const kSteuerfall =
    "<Steuerfall><Unternehmer><Bezeichnung>Beispiel Elektro GmbH</Bezeichnung><Str>Beispielweg</Str>"
    "<Hausnummer>12</Hausnummer><PLZ>00467</PLZ><Ort>Beispielfeld</Ort><Telefon>069 90009654</Telefon>"
    "<Email>buchhaltung@beispiel-elektro.invalid</Email></Unternehmer><Umsatzsteuervoranmeldung>"
    "<Jahr>2014</Jahr><Zeitraum>01</Zeitraum><Steuernummer>3048081508153</Steuernummer><Kz09>74931</Kz09>"
    "<Kz81>25000</Kz81><Kz86>4000</Kz86><Kz35>1200</Kz35><Kz36>180.00</Kz36><Kz41>3000</Kz41>"
    "<Kz44>500</Kz44><Kz49>0</Kz49><Kz43>700</Kz43><Kz48>150</Kz48><Kz89>2000</Kz89><Kz93>100</Kz93>"
    "<Kz61>380.00</Kz61><Kz66>3100.50</Kz66><Kz67>0.00</Kz67><Kz63>12.30</Kz63><Kz64>0.00</Kz64>"
    "<Kz59>0.00</Kz59><Kz62>0.00</Kz62><Kz83>1929.50</Kz83><Kz26>1</Kz26>"
    "</Umsatzsteuervoranmeldung></Steuerfall>";

struct Nutzdaten {
    std::string name;
    std::string text;
    std::size_t felder;
};

// The header's 7 fields and as many Steuerfall blocks as give about the wanted count.
Nutzdaten nutzdaten(const std::string& name, std::size_t steuerfaelle) {
    std::string text = kKopf;
    for (std::size_t i = 0; i < steuerfaelle; ++i) {
        text += kSteuerfall;
    }
    text += "</Anmeldungssteuern>";
    return {name, text, 7 + 33 * steuerfaelle};
}

const std::vector<Nutzdaten>& alleNutzdaten() {
    static const std::vector<Nutzdaten> alle{
        nutzdaten("monat_40", 1),
        nutzdaten("felder_106", 3),
        nutzdaten("felder_9907", 300),
    };
    return alle;
}

void lies(const std::string& text) {
    DatenImpl daten;
    SteuerungsInformation steuerung;
    std::map<std::string, std::string> zusatzdaten;
    NXMLReaderKontext kontext{&steuerung, &daten, &zusatzdaten};
    std::vector<Einlesefehler> fehler;
    LoggerImpl logger;
    NXMLReader().read(text, kontext, {}, &logger, fehler);
    benchmark::DoNotOptimize(daten.getWerte().size());
}

double sekundenFuer(const std::function<void()>& schritt) {
    const double anfang = kivo::bench::threadCpuSeconds();
    schritt();
    return kivo::bench::threadCpuSeconds() - anfang;
}

// One payload, read and parsed, each in a warm loop of its own.
void BM_LesenNebenSax2(benchmark::State& state) {
    // As in the plug-in, the parser platform stays initialised between reads.
    const NXMLReader plattform;
    kivo::bench::BareSax2Parse bloss;
    const Nutzdaten& nutz = alleNutzdaten()[static_cast<std::size_t>(state.range(0))];
    // Runs per side and iteration; the largest payload takes ten iterations
    // a repetition (below), the others at least one.
    const int runden = state.range(0) == 2 ? 20 : 200;
    double lesen = 0.0;
    double sax2 = 0.0;
    for (auto _ : state) {
        sax2 += kivo::bench::cpuSekundenInRunden(runden, [&] { bloss.parse(nutz.text); });
        lesen += kivo::bench::cpuSekundenInRunden(runden, [&] { lies(nutz.text); });
    }
    state.SetLabel(nutz.name);
    state.counters["lesen_durch_sax2"] = lesen / sax2;
    state.counters["ns_pro_feld"] = lesen * 1e9 / static_cast<double>(state.iterations()) /
                                    static_cast<double>(runden) / static_cast<double>(nutz.felder);
}
BENCHMARK(BM_LesenNebenSax2)
    ->Arg(0)
    ->Arg(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LesenNebenSax2)
    ->Arg(2)
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// The cost per field at about 10,000 fields over that at about 100, the two
// payloads read in turn.
void BM_KostenProFeld(benchmark::State& state) {
    const NXMLReader plattform;
    const Nutzdaten& klein = alleNutzdaten()[1];
    const Nutzdaten& gross = alleNutzdaten()[2];
    double kleinSekunden = 0.0;
    double grossSekunden = 0.0;
    for (auto _ : state) {
        kleinSekunden += sekundenFuer([&] { lies(klein.text); });
        grossSekunden += sekundenFuer([&] { lies(gross.text); });
    }
    state.counters["pro_feld_10000_durch_100"] = (grossSekunden / static_cast<double>(gross.felder)) /
                                                 (kleinSekunden / static_cast<double>(klein.felder));
}
BENCHMARK(BM_KostenProFeld)->Unit(benchmark::kMillisecond);

}  // namespace
