// The cost of a check beside a bare SAX2 parse of the same bytes, in one
// process: a bare parse with a reused parser, reading, checkAll alone and
// read + checkAll, for typical monthly returns of 18 and 39 fields and for
// payloads of about 100 and 10,000 fields. Each phase is timed in a warm loop
// of its own (CPU time of the thread), never call by call after another
// phase: see warm_loop.h for why. Each benchmark reports the median of three
// repetitions, and a repetition gives every phase at least 200 runs.
// Also the first checkAll of a fresh process and the per-call cost of the
// verifiers and format checks.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bare_sax2_parse.h"
#include "cold_start.h"
#include "thread_cpu_time.h"
#include "warm_loop.h"

#include "plugins/vat_advance_return/generated/zr_validator_kivo_ustva_2014.h"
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
#include "rules/engine/validierungs_modus.h"
#include "rules/formats/format_definition_string.h"
#include "rules/formats/format_definition_zahl.h"
#include "rules/formats/iface/datums_muster.h"
#include "rules/formats/testing/format_pruef_umgebung.h"
#include "rules/formats/verifiers/bic_verifier.h"
#include "rules/formats/verifiers/iban_verifier.h"
#include "rules/formats/verifiers/ust_id_nr_verifier.h"

namespace {

using kivo::bench::BareSax2Parse;

using namespace palvexrules_21_0;
namespace xc = xercesc;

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

// A monthly return of 39 fields: supplier, entrepreneur, adviser and client,
// and taxes at both rates, at another rate (Kz35/36) and input tax.
const char* const kMonatsanmeldungMitBerater =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>"
    "<Anmeldungssteuern art=\"UStVA\" version=\"201401\">"
    "<DatenLieferant><Name>Softwarehaus Beispiel GmbH</Name><Strasse>Musterstr. 1</Strasse>"
    "<PLZ>00115</PLZ><Ort>Musterdorf</Ort><Telefon>030 23125123</Telefon>"
    "<Email>lieferant@beispiel.invalid</Email></DatenLieferant>"
    "<Erstellungsdatum>20140210</Erstellungsdatum>"
    "<Steuerfall>"
    "<Berater><Bezeichnung>Steuerberatung Muster</Bezeichnung><Name>Muster</Name>"
    "<Vorname>Erika</Vorname><Str>Am Musterplatz</Str><Hausnummer>3</Hausnummer><Ort>Beispielfeld</Ort>"
    "<PLZ>00467</PLZ><Telefon>069 90009432</Telefon><Email>beratung@muster.invalid</Email></Berater>"
    "<Mandant><Name>Beispiel</Name><Vorname>Max</Vorname><MandantenNr>4711</MandantenNr>"
    "<Bearbeiterkennzeichen>EM</Bearbeiterkennzeichen></Mandant>"
    "<Unternehmer><Bezeichnung>Beispiel Elektro GmbH</Bezeichnung><Str>Beispielweg</Str>"
    "<Hausnummer>12</Hausnummer><HNrZusatz>a</HNrZusatz><AnschriftenZusatz>Hinterhaus</AnschriftenZusatz>"
    "<Ort>Beispielfeld</Ort><PLZ>00467</PLZ><Telefon>069 90009456</Telefon>"
    "<Email>buero@elektro.invalid</Email></Unternehmer>"
    "<Umsatzsteuervoranmeldung>"
    "<Jahr>2014</Jahr><Zeitraum>01</Zeitraum><Steuernummer>3048081508153</Steuernummer><Kz09>74931</Kz09>"
    "<Kz81>25000</Kz81><Kz86>4000</Kz86><Kz35>1000</Kz35><Kz36>100.00</Kz36>"
    "<Kz66>3100.50</Kz66><Kz83>2029.50</Kz83>"
    "</Umsatzsteuervoranmeldung>"
    "</Steuerfall>"
    "</Anmeldungssteuern>";

std::unique_ptr<DatenImpl> lese(NXMLReader& reader, const std::string& text) {
    auto daten = std::make_unique<DatenImpl>();
    SteuerungsInformation steuerung;
    std::map<std::string, std::string> zusatzdaten;
    NXMLReaderKontext kontext{&steuerung, daten.get(), &zusatzdaten};
    std::vector<Einlesefehler> fehler;
    LoggerImpl logger;
    reader.read(text, kontext, {}, &logger, fehler);
    return daten;
}

// --- Phases, each in a warm loop of its own ---

struct Phasen {
    double sax2 = 0;
    double lesen = 0;
    double pruefen = 0;
    double lesenUndPruefen = 0;
    // The check of the data read once, each run right after a read of the
    // same bytes (whose data are dropped), or right after a bare parse.
    double lesenUndAltesPruefen = 0;
    double sax2UndAltesPruefen = 0;
};

// Adds the nanoseconds of `runden` runs of the step in a row.
template <class Schritt>
void addiereDauer(double& summe, int runden, Schritt schritt) {
    summe += kivo::bench::cpuSekundenInRunden(runden, schritt) * 1e9;
}

// Counters of one payload: nanoseconds per run and per field, and each phase
// as a multiple of the bare parse.
void setzeZaehler(benchmark::State& state, const Phasen& summe, int felder, int runden) {
    const double laeufe = static_cast<double>(state.iterations()) * runden;
    state.counters["sax2_ns"] = summe.sax2 / laeufe;
    state.counters["felder"] = felder;
    state.counters["read_x"] = summe.lesen / summe.sax2;
    state.counters["checkAll_x"] = summe.pruefen / summe.sax2;
    state.counters["read_checkAll_x"] = summe.lesenUndPruefen / summe.sax2;
    state.counters["read_checkAll_ns_per_field"] = summe.lesenUndPruefen / laeufe / felder;
    state.counters["checkAll_ns_per_field"] = summe.pruefen / laeufe / felder;
}

// --- The typical monthly return with the form's own validator ---

// The number of findings of the check.
int pruefe(kivo_ustva_2014::ZRValidator_kivo_ustva_2014& validator, IDaten& daten) {
    ErgebnisFacade ergebnis;
    LoggerImpl logger;
    validator.checkAll(daten, {}, ergebnis, ValidierungsModus(), logger);
    const int befunde = ergebnis.getAnzahl(1);
    benchmark::DoNotOptimize(befunde);
    return befunde;
}

// Registered first, so that it runs before any other benchmark of this
// process builds the meta model; the child process then starts cold.
// The child reads the return before its clock starts: what counts is the
// check, which builds the form's meta model on first use.
void BM_ErsterCheckAll(benchmark::State& state) {
    kivo::bench::measureFirstUseInChild(
        state,
        [] {
            NXMLReader reader;
            return lese(reader, kMonatsanmeldung);
        },
        [](std::unique_ptr<DatenImpl>& daten) {
            kivo_ustva_2014::ZRValidator_kivo_ustva_2014 validator;
            pruefe(validator, *daten);
        });
}
BENCHMARK(BM_ErsterCheckAll)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// Runs of each phase per iteration: with the library's at least one
// iteration, every repetition gives the bare parse its 200 warm runs.
constexpr int kRundenMonat = 200;

void BM_Monatsanmeldung(benchmark::State& state) {
    const std::string text = state.range(0) == 0 ? kMonatsanmeldung : kMonatsanmeldungMitBerater;
    BareSax2Parse sax2;
    NXMLReader reader;
    static kivo_ustva_2014::ZRValidator_kivo_ustva_2014 validator;
    const std::unique_ptr<DatenImpl> gelesen = lese(reader, text);
    const int befunde = pruefe(validator, *gelesen);
    const int felder = static_cast<int>(gelesen->getWerte().size());
    Phasen summe;
    for (auto _ : state) {
        addiereDauer(summe.sax2, kRundenMonat, [&] { sax2.parse(text); });
        addiereDauer(summe.lesen, kRundenMonat, [&] { benchmark::DoNotOptimize(lese(reader, text)); });
        addiereDauer(summe.pruefen, kRundenMonat, [&] { pruefe(validator, *gelesen); });
        addiereDauer(summe.lesenUndPruefen, kRundenMonat, [&] { pruefe(validator, *lese(reader, text)); });
        addiereDauer(summe.lesenUndAltesPruefen, kRundenMonat, [&] {
            benchmark::DoNotOptimize(lese(reader, text));
            pruefe(validator, *gelesen);
        });
        addiereDauer(summe.sax2UndAltesPruefen, kRundenMonat, [&] {
            sax2.parse(text);
            pruefe(validator, *gelesen);
        });
    }
    setzeZaehler(state, summe, felder, kRundenMonat);
    state.counters["befunde"] = befunde;
    // What a read (or a bare parse) followed by a check of the data read once
    // costs beyond the read's (the parse's) own warm loop, in bare parses. It
    // comes close to what read_checkAll_x adds to read_x: a check of freshly
    // read data is dearer than checkAll_x because the two steps share the
    // caches and branch predictors, not because the data are fresh.
    state.counters["checkAll_after_read_x"] = (summe.lesenUndAltesPruefen - summe.lesen) / summe.sax2;
    state.counters["checkAll_after_sax2_x"] = (summe.sax2UndAltesPruefen - summe.sax2) / summe.sax2;
}
// 0: the 18 fields of the first return, 1: the 39 fields of the second.
BENCHMARK(BM_Monatsanmeldung)
    ->Arg(0)
    ->Arg(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// --- Payloads of many fields: a form of three money boxes and one text
// field per row, checked with the formats of the form and two rules per row
// in the generated style ---

const char* const kZeilenPfad = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung";

struct ZeilenFormular {
    explicit ZeilenFormular(long zeilen)
        : betrag(FormatRecordZahl{true, true, false, 11, 2, -1, -1, -1, 15, 15, true, "", ""}),
          text(FormatRecordString{-1, 30, -1, 30, "", "", false}) {
        for (const char* name : {"Kz81", "Kz86", "Kz66", "Bez"}) {
            const std::string pfad = std::string(kZeilenPfad) + "/" + name;
            MetaDataValidierungFake::Feld& feld = meta.fuegeFeldHinzu(name, pfad, 4);
            feld.pfadeUndMaxIndices = {{"/Anmeldungssteuern", 1},
                                       {"/Anmeldungssteuern/Steuerfall", 1},
                                       {kZeilenPfad, 1},
                                       {pfad, zeilen}};
            feld.maxZeile = zeilen;
            feld.validierung = 1;
            meta.formatDefinitionen[name] = std::string(name) == "Bez"
                                                ? static_cast<IFormatDefinition*>(&text)
                                                : &betrag;
        }
        Zeichensatz zeichensatz(256);
        for (int code = 32; code < 256; ++code) zeichensatz.set(static_cast<std::size_t>(code));
        meta.setZeichensatz(zeichensatz);
    }

    MetaDataValidierungFake meta;
    FormatDefinitionZahl betrag;
    FormatDefinitionString text;
};

class ZeilenRegeln : public IValidatorIntern {
public:
    explicit ZeilenRegeln(int zeilen) : zeilen(zeilen) {}
    void pruefeAlleRegeln(RegelKontext& kontext, const ValidierungsModus&) override {
        kontext.setAktuelleRegel(std::string(kZeilenPfad) + "/Zeile", 0, false);
        const IndexBereich bereich({-2, 1, 1, 1, 1}, {-2, 1, 1, 1, zeilen});
        for (IndexIteratorZustand zustand = bereich.beginne(); zustand.isGueltig();) {
            const std::vector<int> kombination = zustand.naechsteKombination();
            try {
                if (kontext.feldGefuellt(kombination, "Kz81@-2@1@1@1@e,Kz86@-2@1@1@1@e") == GILT_NICHT ||
                    kontext.nichtGemeinsamGefuellt(kombination, "Kz66@-2@1@1@1@e,Bez@-2@1@1@1@e") != GILT_NICHT) {
                    kontext.fuegeFehlerEin("Kz81", kombination, "1", "Zeile $#-0$ unvollst\xE4ndig");
                }
            } catch (const MaximaleAnzahlFehlerErreichtException&) {
                throw;
            } catch (const std::exception& fehler) {
                kontext.meldeAuswertungsfehler(IdentifierImpl("Kz81", kombination, false), "1", fehler);
            }
        }
    }
    void pruefeTeilRegeln(RegelKontext&, const ValidierungsModus&,
                          const std::map<std::string, IdentifierImpl>&) override {}

private:
    int zeilen;
};

std::string zeilenNutzdaten(int zeilen) {
    std::string text = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><Anmeldungssteuern art=\"UStVA\" "
                       "version=\"201401\"><Steuerfall><Umsatzsteuervoranmeldung>";
    for (int i = 1; i <= zeilen; ++i) {
        const std::string n = std::to_string(i);
        text += "<Kz81>" + n + "00.00</Kz81><Kz86>" + n + "0.50</Kz86><Kz66>" + n +
                ".19</Kz66><Bez>Position " + n + "</Bez>";
    }
    return text + "</Umsatzsteuervoranmeldung></Steuerfall></Anmeldungssteuern>";
}

void pruefeZeilen(ZeilenFormular& formular, ZeilenRegeln& regeln, IDaten& daten) {
    ErgebnisFacade ergebnis;
    LoggerImpl logger;
    const ValidierungsModus modus;
    CheckCommand(&regeln, modus, &formular.meta, &logger).checkAll(daten, {}, ergebnis);
    benchmark::DoNotOptimize(ergebnis.getAnzahl(1));
}

void BM_VieleFelder(benchmark::State& state) {
    const int felder = static_cast<int>(state.range(0));
    const int zeilen = felder / 4;
    // Ten iterations of a repetition give each phase its 200 runs.
    const int runden = 20;
    const std::string text = zeilenNutzdaten(zeilen);
    BareSax2Parse sax2;
    NXMLReader reader;
    ZeilenFormular formular(zeilen);
    ZeilenRegeln regeln(zeilen);
    const std::unique_ptr<DatenImpl> gelesen = lese(reader, text);
    Phasen summe;
    for (auto _ : state) {
        addiereDauer(summe.sax2, runden, [&] { sax2.parse(text); });
        addiereDauer(summe.lesen, runden, [&] { benchmark::DoNotOptimize(lese(reader, text)); });
        addiereDauer(summe.pruefen, runden, [&] { pruefeZeilen(formular, regeln, *gelesen); });
        addiereDauer(summe.lesenUndPruefen, runden, [&] { pruefeZeilen(formular, regeln, *lese(reader, text)); });
    }
    setzeZaehler(state, summe, felder, runden);
}
BENCHMARK(BM_VieleFelder)
    ->Arg(100)
    ->Arg(10000)
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// The cost per field at 10,000 fields over that at 100, each timed over the
// same number of fields in every iteration (the small payload a hundred times).
void BM_KostenJeFeldLinear(benchmark::State& state) {
    constexpr int kWenige = 100;
    constexpr int kViele = 10000;
    const std::string wenige = zeilenNutzdaten(kWenige / 4);
    const std::string viele = zeilenNutzdaten(kViele / 4);
    NXMLReader reader;
    ZeilenFormular formularWenige(kWenige / 4);
    ZeilenFormular formularViele(kViele / 4);
    ZeilenRegeln regelnWenige(kWenige / 4);
    ZeilenRegeln regelnViele(kViele / 4);
    const std::unique_ptr<DatenImpl> gelesenWenige = lese(reader, wenige);
    const std::unique_ptr<DatenImpl> gelesenViele = lese(reader, viele);
    double pruefenWenige = 0;
    double pruefenViele = 0;
    double allesWenige = 0;
    double allesViele = 0;
    for (auto _ : state) {
        for (int i = 0; i < kViele / kWenige; ++i) {
            addiereDauer(pruefenWenige, 1, [&] { pruefeZeilen(formularWenige, regelnWenige, *gelesenWenige); });
            addiereDauer(allesWenige, 1, [&] { pruefeZeilen(formularWenige, regelnWenige, *lese(reader, wenige)); });
        }
        addiereDauer(pruefenViele, 1, [&] { pruefeZeilen(formularViele, regelnViele, *gelesenViele); });
        addiereDauer(allesViele, 1, [&] { pruefeZeilen(formularViele, regelnViele, *lese(reader, viele)); });
    }
    state.counters["checkAll_linear_x"] = pruefenViele / pruefenWenige;
    state.counters["read_checkAll_linear_x"] = allesViele / allesWenige;
}
BENCHMARK(BM_KostenJeFeldLinear)->Unit(benchmark::kMillisecond);

// --- Verifiers and format checks, per call ---

// Valid and invalid VAT ids of all 28 countries, shaped like real ones.
const std::vector<std::string>& ustIdNummern() {
    static const std::vector<std::string> liste = {
        "ATU12345675",    "ATU12345676",   "BE0234567873",  "BE1234567873",   "BG123456786",
        "BG7523160008",   "CY01234567U",   "CY12345678A",   "CZ12345679",     "CZ7103190006",
        "CZ612345670",    "DE123456788",   "DE123456789",   "DK12345674",     "EE101234500",
        "EL123456783",    "ESA12345674",   "ESX1234567L",   "ES12345678Z",    "FI12345671",
        "FR11123456782",  "FR6A123456782", "GB123456782",   "GBGD123",        "GB123456782001",
        "HR12345678903",  "HU12345676",    "IE1234567T",    "IT12345670017",  "LT123456715",
        "LU12345613",     "LV40000000000", "MT12345634",    "NL123456782B01", "PL1234567802",
        "PT123456789",    "RO1234567897",  "SE123456789701", "SI12345679",    "SK1230000002",
    };
    return liste;
}

void setzeProAufruf(benchmark::State& state, std::size_t aufrufeJeLauf) {
    state.counters["per_call"] = benchmark::Counter(static_cast<double>(state.iterations() * aufrufeJeLauf),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_UStIdNrProId(benchmark::State& state) {
    const UStIdNrVerifier* verifier = UStIdNrVerifier::getInstance();
    const std::vector<std::string>& liste = ustIdNummern();
    for (auto _ : state) {
        for (const std::string& nummer : liste) benchmark::DoNotOptimize(verifier->pruefe(nummer, nullptr));
    }
    setzeProAufruf(state, liste.size());
}
BENCHMARK(BM_UStIdNrProId);

void BM_IbanUndBicProWert(benchmark::State& state) {
    const std::vector<std::string> ibans = {"DE89370400440532013000", "GB29NWBK60161331926819",
                                            "FR1420041010050500013M02606", "DE89370400440532013001"};
    const std::vector<std::string> bics = {"BEISDEFFXXX", "MUSTDEFF", "MUSTGB2L", "1EISDEFF"};
    for (auto _ : state) {
        for (const std::string& iban : ibans) {
            benchmark::DoNotOptimize(IBANVerifier::getInstance()->pruefe(iban, nullptr));
        }
        for (const std::string& bic : bics) {
            benchmark::DoNotOptimize(BICVerifier::getInstance()->pruefe(bic, nullptr));
        }
    }
    setzeProAufruf(state, ibans.size() + bics.size());
}
BENCHMARK(BM_IbanUndBicProWert);

void BM_BetragsformatProWert(benchmark::State& state) {
    const FormatDefinitionZahl betrag(FormatRecordZahl{true, true, false, 11, 2, -1, -1, -1, 15, 15, true, "", ""});
    const std::vector<std::string> werte = {"25000.00", "-3100.50", "19.5", "0012.00"};
    FormatPruefUmgebung umgebung;
    for (auto _ : state) {
        for (const std::string& wert : werte) {
            umgebung.ergebnis.fehler.clear();
            benchmark::DoNotOptimize(betrag.check(umgebung.kontext(wert), umgebung.meta));
        }
    }
    setzeProAufruf(state, werte.size());
}
BENCHMARK(BM_BetragsformatProWert);

void BM_DatumNachMusterProWert(benchmark::State& state) {
    const DatumMitMuster datum("20140201", "yyyyMMdd");
    for (auto _ : state) benchmark::DoNotOptimize(parseDatumMitPruefung(datum));
    setzeProAufruf(state, 1);
}
BENCHMARK(BM_DatumNachMusterProWert);

}  // namespace
