// Cost of a full check of one typical monthly return, warm, and of the first
// check of a process, which builds the process-wide meta model.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "cold_start.h"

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

// The amounts agree with each other: 19 % of 25000 is 4750, 7 % of 4000 is 280, and their sum 5030
// less 3100.50 gives the 1929.50 in Kz83. Change one and the others have to follow if the return
// is to stay consistent.
const char* const kMonatsanmeldung =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>"
    "<Anmeldungssteuern art=\"UStVA\" version=\"201401\">"
    "<DatenLieferant><Name>Softwarehaus Beispiel GmbH</Name><Strasse>Musterstr. 1</Strasse>"
    "<PLZ>00115</PLZ><Ort>Musterdorf</Ort></DatenLieferant>"
    "<Erstellungsdatum>20140210</Erstellungsdatum>"
    "<Steuerfall>"
    "<Unternehmer><Bezeichnung>Beispiel Elektro GmbH</Bezeichnung><Str>Beispielweg</Str>"
    "<Hausnummer>12</Hausnummer><Ort>Beispielfeld</Ort><PLZ>00467</PLZ></Unternehmer>"
    "<Umsatzsteuervoranmeldung>"
    "<Jahr>2014</Jahr><Zeitraum>01</Zeitraum><Steuernummer>3048081508153</Steuernummer><Kz09>74931</Kz09>"
    "<Kz81>25000</Kz81><Kz86>4000</Kz86><Kz66>3100.50</Kz66><Kz83>1929.50</Kz83>"
    "</Umsatzsteuervoranmeldung>"
    "</Steuerfall>"
    "</Anmeldungssteuern>";

std::unique_ptr<DatenImpl> leseMonatsanmeldung() {
    auto daten = std::make_unique<DatenImpl>();
    SteuerungsInformation steuerung;
    std::map<std::string, std::string> zusatzdaten;
    // The context takes plain addresses, so these locals must outlive the read. Ownership of the
    // data stays with daten, the only result that leaves the function.
    NXMLReaderKontext kontext{&steuerung, daten.get(), &zusatzdaten};
    std::vector<Einlesefehler> fehler;
    LoggerImpl logger;
    NXMLReader().read(kMonatsanmeldung, kontext, {}, &logger, fehler);
    return daten;
}

void pruefe(kivo_ustva_2014::ZRValidator_kivo_ustva_2014& validator, IDaten& daten) {
    // Result and logger are new for each call, so findings do not pile up over the iterations;
    // constructing them is part of the measured time.
    ErgebnisFacade ergebnis;
    LoggerImpl logger;
    validator.checkAll(daten, {}, ergebnis, ValidierungsModus(), logger);
    benchmark::DoNotOptimize(ergebnis.getAnzahl(1));
}

// Registered first, so that it runs before any other benchmark of this
// process builds the meta model; the child process then starts cold.
void BM_ErsterCheckAll(benchmark::State& state) {
    // Reading and constructing the validator happen inside the step, so that the parent process
    // does not warm up anything for the child.
    kivo::bench::measureFirstUseInChild(state, [] {
        auto daten = leseMonatsanmeldung();
        kivo_ustva_2014::ZRValidator_kivo_ustva_2014 validator;
        pruefe(validator, *daten);
    });
}
BENCHMARK(BM_ErsterCheckAll)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CheckAllWarm(benchmark::State& state) {
    // Static, because the library may call this function several times while it searches for an
    // iteration count.
    static kivo_ustva_2014::ZRValidator_kivo_ustva_2014 validator;
    auto daten = leseMonatsanmeldung();
    // One check ahead of the loop builds the meta model untimed.
    pruefe(validator, *daten);
    for (auto _ : state) {
        pruefe(validator, *daten);
    }
}
BENCHMARK(BM_CheckAllWarm)->Unit(benchmark::kMicrosecond);

}  // namespace
