// Memory of reading, measured from outside: each benchmark runs once, and
// its peak is what /usr/bin/time -v reports for a run filtered to it, e.g.
//   /usr/bin/time -v build/bench/generated_nxml_read_memory_bench --benchmark_filter=BM_Lies12MB
// BM_Lies12MB reads a payload of 12 MB made of repeated Steuerfall blocks;
// BM_LiesUndPruefeMillionFelder reads and checks one of 10^6 sibling fields,
// each beyond the form's rows, so that every one of them is a finding too.
// The counters say how many fields were read and the payload's size.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "plugins/vat_advance_return/generated/zr_validator_kivo_ustva_2014.h"
#include "rules/engine/daten_impl.h"
#include "rules/engine/ergebnis_facade.h"
#include "rules/engine/logger_impl.h"
#include "rules/engine/reader/nxml_reader.h"
#include "rules/engine/reader/steuerungs_information.h"
#include "rules/engine/validierungs_modus.h"
#include "util/clock.h"

namespace {

using namespace palvexrules_21_0;

const char* const kKopf =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><Anmeldungssteuern art=\"UStVA\" version=\"201401\">"
    "<DatenLieferant><Name>Softwarehaus Beispiel GmbH</Name><Strasse>Musterstr. 1</Strasse>"
    "<PLZ>00115</PLZ><Ort>Musterdorf</Ort></DatenLieferant><Erstellungsdatum>20140210</Erstellungsdatum>";

const char* const kSteuerfall =
    "<Steuerfall><Unternehmer><Bezeichnung>Beispiel Elektro GmbH</Bezeichnung><Str>Beispielweg</Str>"
    "<Hausnummer>12</Hausnummer><PLZ>00467</PLZ><Ort>Beispielfeld</Ort></Unternehmer><Umsatzsteuervoranmeldung>"
    "<Jahr>2014</Jahr><Zeitraum>01</Zeitraum><Steuernummer>3048081508153</Steuernummer><Kz09>74931</Kz09>"
    "<Kz81>25000</Kz81><Kz86>4000</Kz86><Kz66>3100.50</Kz66><Kz83>1929.50</Kz83>"
    "</Umsatzsteuervoranmeldung></Steuerfall>";

void lies(const std::string& text, DatenImpl& daten) {
    SteuerungsInformation steuerung;
    std::map<std::string, std::string> zusatzdaten;
    NXMLReaderKontext kontext{&steuerung, &daten, &zusatzdaten};
    std::vector<Einlesefehler> fehler;
    LoggerImpl logger;
    NXMLReader().read(text, kontext, {}, &logger, fehler);
}

void BM_Lies12MB(benchmark::State& state) {
    std::string text = kKopf;
    while (text.size() < 12 * 1000 * 1000) {
        text += kSteuerfall;
    }
    text += "</Anmeldungssteuern>";
    for (auto _ : state) {
        DatenImpl daten;
        lies(text, daten);
        state.counters["felder"] = static_cast<double>(daten.getWerte().size());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_Lies12MB)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LiesUndPruefeMillionFelder(benchmark::State& state) {
    const kivo::util::ScopedClock festerTag(kivo::util::FixedClock(2014, 3, 5));
    std::string text = std::string(kKopf) + "<Steuerfall><Umsatzsteuervoranmeldung><Jahr>2014</Jahr>"
                                            "<Zeitraum>01</Zeitraum><Steuernummer>3048081508153</Steuernummer>";
    for (int i = 0; i < 1000 * 1000; ++i) {
        text += "<Kz81>1</Kz81>";
    }
    text += "</Umsatzsteuervoranmeldung></Steuerfall></Anmeldungssteuern>";
    kivo_ustva_2014::ZRValidator_kivo_ustva_2014 validator;
    for (auto _ : state) {
        DatenImpl daten;
        lies(text, daten);
        ErgebnisFacade ergebnis;
        LoggerImpl logger;
        validator.checkAll(daten, {}, ergebnis, ValidierungsModus(), logger);
        state.counters["felder"] = static_cast<double>(daten.getWerte().size());
        state.counters["befunde"] = static_cast<double>(ergebnis.getErgebnisse().size());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_LiesUndPruefeMillionFelder)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
