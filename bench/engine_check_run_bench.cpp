// Reading a generated payload of 10, 1,000 and 100,000 fields with the N-XML
// reader, and a full check run over it: formal pass and rule functions in
// the generated style.

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "rules/engine/daten_impl.h"
#include "rules/engine/ergebnis_facade.h"
#include "rules/engine/exceptions.h"
#include "rules/engine/kontext/regel_kontext.h"
#include "rules/engine/logger_impl.h"
#include "rules/engine/reader/nxml_reader.h"
#include "rules/engine/reader/steuerungs_information.h"
#include "rules/engine/run/check_command.h"
#include "rules/engine/run/index_bereich.h"
#include "rules/engine/run/validator_intern.h"
#include "rules/engine/testing/meta_data_validierung_fake.h"
#include "rules/formats/iface/format_definition.h"

namespace {

using namespace palvexrules_21_0;

// Has to spell out the same nesting that nutzdaten writes, because beschreibeKz81 registers the
// field under this path.
const std::string PFAD = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz81";

class ZahlFormat : public IFormatDefinition {
public:
    // Returns 0 when the value holds nothing but digits and 1 otherwise, so "42" gives 0 and "4,2"
    // gives 1. An empty value also gives 0, since there is no character to find. The counters that
    // nutzdaten writes all pass.
    int check(const FormatKontext& kontext, const IMetaDataValidierung&) const override {
        return kontext.getWert().find_first_not_of("0123456789") == std::string::npos ? 0 : 1;
    }
    const boost::any& getAttribut(const std::string&) const override { return leererWert; }
    std::string getErwartetesFormat(const IMetaDataValidierung&, const DarstellungsInformation&) const override {
        return "";
    }
    int getTyp() const override { return FormatTyp::Zahl; }
};

// One multi-row field Kz81 with as many rows as the payload holds.
void beschreibeKz81(MetaDataValidierungFake& meta, ZahlFormat& format, long zeilen) {
    // A reference to the entry held by the fake, so the assignments below change the metadata
    // itself and not a copy.
    MetaDataValidierungFake::Feld& kz81 = meta.fuegeFeldHinzu("Kz81", PFAD, 4);
    // Only the innermost level repeats: the three containers are allowed once each and Kz81 up to
    // zeilen times, which is the shape nutzdaten produces for the same count.
    kz81.pfadeUndMaxIndices = {{"/Anmeldungssteuern", 1},
                               {"/Anmeldungssteuern/Steuerfall", 1},
                               {"/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung", 1},
                               {PFAD, zeilen}};
    kz81.maxZeile = zeilen;
    kz81.validierung = 1;
    // Only the address is stored, so format has to stay alive for as long as checks run with meta.
    meta.formatDefinitionen["Kz81"] = &format;
}

// Two rules per row in the generated style: a filled test and a joint-entry test.
class BenchDispatcher : public IValidatorIntern {
public:
    explicit BenchDispatcher(int zeilen) : zeilen(zeilen) {}
    void pruefeAlleRegeln(RegelKontext& kontext, const ValidierungsModus&) override {
        kontext.setAktuelleRegel("/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Bench", 0, false);
        // Both bounds agree in the first four places, so only the last one, the row, varies, from
        // 1 up to zeilen.
        const IndexBereich bereich({-2, 1, 1, 1, 1}, {-2, 1, 1, 1, zeilen});
        // The header has no step of its own: the call to naechsteKombination in the body moves the
        // state on. It stands outside the try, so a row whose rules throw has already been passed
        // and is not tried again.
        for (IndexIteratorZustand zustand = bereich.beginne(); zustand.isGueltig();) {
            const std::vector<int> kombination = zustand.naechsteKombination();
            try {
                // The joint-entry test is asked only when the filled test did not return
                // GILT_NICHT, because || stops at the first true side. A row without an error
                // therefore costs both calls.
                if (kontext.feldGefuellt(kombination, "Kz81@-2@1@1@1@e") == GILT_NICHT ||
                    kontext.nichtGemeinsamGefuellt(kombination, "Kz81@-2@1@1@1@e,Kz81@-2@1@1@1@1") != GILT_NICHT) {
                    kontext.fuegeFehlerEin("Kz81", kombination, "1", "Zeile $#-0$ fehlt");
                }
            } catch (const MaximaleAnzahlFehlerErreichtException&) {
                // Handlers are tried in order, so this one has to stand before the general one.
                // Reaching the error limit then ends the whole run instead of being noted as a
                // failed evaluation of a single row.
                throw;
            } catch (const std::exception& e) {
                // Other exceptions are reported against the current row, and the loop goes on with
                // the next one.
                kontext.meldeAuswertungsfehler(IdentifierImpl("Kz81", kombination, false), "1", e);
            }
        }
    }
    void pruefeTeilRegeln(RegelKontext&, const ValidierungsModus&,
                          const std::map<std::string, IdentifierImpl>&) override {}

private:
    int zeilen;
};

// The values count up from 0, so nutzdaten(2) holds <Kz81>0</Kz81><Kz81>1</Kz81> inside one
// Umsatzsteuervoranmeldung. Later values have more digits, so the text grows slightly faster than
// the field count.
std::string nutzdaten(int felder) {
    std::string text = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><Anmeldungssteuern art=\"UStVA\" "
                       "version=\"201401\"><Steuerfall><Umsatzsteuervoranmeldung>";
    for (int i = 0; i < felder; ++i) {
        text += "<Kz81>" + std::to_string(i) + "</Kz81>";
    }
    return text + "</Umsatzsteuervoranmeldung></Steuerfall></Anmeldungssteuern>";
}

// The context holds only pointers to the locals here and to the caller's daten, so it is valid
// just for this one call. The control information, additional data and collected read errors are
// dropped on return; only the contents of daten remain.
void lies(NXMLReader& reader, const std::string& text, DatenImpl& daten) {
    SteuerungsInformation steuerung;
    std::map<std::string, std::string> zusatzdaten;
    NXMLReaderKontext kontext{&steuerung, &daten, &zusatzdaten};
    LoggerImpl logger;
    std::vector<Einlesefehler> fehler;
    reader.read(text, kontext, {}, &logger, fehler);
}

// The text is built before the loop and the reader is reused, but each pass fills a new DatenImpl,
// so no pass meets the fields of the one before. Creating and destroying that object is part of
// the measured time.
void BM_NXMLReaderLesen(benchmark::State& state) {
    const std::string text = nutzdaten(static_cast<int>(state.range(0)));
    NXMLReader reader;
    for (auto _ : state) {
        DatenImpl daten;
        lies(reader, text, daten);
        benchmark::DoNotOptimize(daten.getWerte().size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NXMLReaderLesen)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The payload is read once before the loop, so the time covers the check alone. The same field
// count goes to the payload, the metadata and the dispatcher; if they differed, the formal pass
// and the rules would work on different rows.
void BM_VollstaendigerPruefLauf(benchmark::State& state) {
    const int felder = static_cast<int>(state.range(0));
    NXMLReader reader;
    DatenImpl daten;
    lies(reader, nutzdaten(felder), daten);
    MetaDataValidierungFake meta;
    ZahlFormat format;
    beschreibeKz81(meta, format, felder);
    BenchDispatcher dispatcher(felder);
    LoggerImpl logger;
    const ValidierungsModus modus;
    for (auto _ : state) {
        // A new result for each pass keeps errors from adding up over the iterations, which could
        // otherwise run into the error limit.
        ErgebnisFacade ergebnis;
        CheckCommand(&dispatcher, modus, &meta, &logger).checkAll(daten, {}, ergebnis);
        benchmark::DoNotOptimize(ergebnis.getAnzahl(1));
    }
    state.SetItemsProcessed(state.iterations() * felder);
}
BENCHMARK(BM_VollstaendigerPruefLauf)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
