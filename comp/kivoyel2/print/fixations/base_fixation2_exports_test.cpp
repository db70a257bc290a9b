#include <map>

#include <boost/lexical_cast.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kivoyel2/print/fixations/base_fixation2.h"
#include "kivoyel2/print/testing/druck_testdaten.h"
#include "kivoyel2/yel_daten.h"
#include "print2/print_util.h"
#include "print2/testing/recording_logger.h"

namespace kivo::print2::businesslogic {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Felder = std::map<std::string, std::string>;
using Exporte = std::map<std::string, std::string>;

// The sender, name, office, period and file name exports over print data
// whose fields are short ids ("/N" name, "/S" street, ...).
class ExportTest : public ::testing::Test {
protected:
    ExportTest() {
        state->setService(DATA_SET_SERVICE_KIVO_DATA, BaseIntrusivePtr<BaseObject>(service.get()));
        params->setStringVariable("absender.prefix.telefonnr", "Telefon: ");
        params->setStringVariable("absender.prefix.email", "E-Mail: ");
        daten.provider = &provider;
    }

    Exporte alleExporte() const {
        Exporte ergebnis;
        for (const auto& [name, wert] : exports->getEintraege()) {
            ergebnis[name] = std::get<std::string>(wert);
        }
        return ergebnis;
    }

    bool absender(const Felder& felder) {
        daten.werte = felder;
        return fixation.exportAbsender(state.get(), params.get(), exports.get(), 2, "Kopf", "/B", "/V", "/N", "/S",
                                       "/H", "/HZ", "/P", "/O", "/L", "/AP", "/PF", "/PP", "/PO", "/GK", "/T", "/E");
    }

    testing::RecordingLogger logger;
    ScopedPrintLogger scopedLogger{&logger};
    testing::TestPrintDaten daten;
    testing::TestDefinitionProvider provider;
    BaseIntrusivePtr<FormatState> state{new FormatState()};
    BaseIntrusivePtr<DataSetServiceKivoDataImpl> service{new DataSetServiceKivoDataImpl(&daten)};
    BaseIntrusivePtr<SimplyTypedMap> params{new SimplyTypedMap()};
    BaseIntrusivePtr<SimplyTypedMap> exports{new SimplyTypedMap()};
    BaseFixation2 fixation;
};

TEST_F(ExportTest, DataSupplierSetsItsFourAddressLinesAlwaysAndContactsWhenGiven) {
    struct Fall {
        Felder felder;
        Exporte exporte;
    };
    const Fall faelle[] = {
        {{{"/N", "Lieferant"}, {"/O", "Musterdorf"}, {"/T", ""}},
         {{"export.absender.1.ueberschrift", "Kopf"},
          {"export.absender.1.name", "Lieferant"},
          {"export.absender.1.strasseMitHausNr", ""},
          {"export.absender.1.plzort", "Musterdorf"}}},
        {{{"/P", "12345"}, {"/T", "030 1"}, {"/E", "a@b.invalid"}},
         {{"export.absender.1.ueberschrift", "Kopf"},
          {"export.absender.1.name", ""},
          {"export.absender.1.strasseMitHausNr", ""},
          {"export.absender.1.plzort", "12345 "},
          {"export.absender.1.telefonnr", "Telefon: 030 1"},
          {"export.absender.1.email", "E-Mail: a@b.invalid"}}},
    };
    for (const Fall& fall : faelle) {
        exports = BaseIntrusivePtr<SimplyTypedMap>(new SimplyTypedMap());
        daten.werte = fall.felder;
        fixation.exportAbsenderDatenLieferant(state.get(), params.get(), exports.get(), 1, "Kopf", "/N", "/S", "/P",
                                              "/O", "/T", "/E");
        EXPECT_EQ(fall.exporte, alleExporte());
    }
}

TEST_F(ExportTest, SenderLinesFromNameStreetAndTheFirstPostcodeThatIsThere) {
    struct Fall {
        const char* situation;
        Felder felder;
        Exporte exporte;
    };
    const Fall faelle[] = {
        {"Bezeichnung und Name ohne Vorname",
         {{"/B", "Firma"}, {"/N", "Muster"}, {"/S", "Weg"}, {"/H", "007"}, {"/HZ", "a"}, {"/P", "00115"}, {"/O", "Musterdorf"}},
         {{"export.absender.2.name", "Firma  Muster"},
          {"export.absender.2.ueberschrift", "Kopf"},
          {"export.absender.2.strasseMitHausNr", "Weg 7 a"},
          {"export.absender.2.plzort", "00115 Musterdorf"}}},
        {"nur Vorname, nicht getrimmt",
         {{"/V", " Anna "}, {"/T", "0301"}},
         {{"export.absender.2.name", " Anna "},
          {"export.absender.2.ueberschrift", "Kopf"},
          {"export.absender.2.plzort", ""},
          {"export.absender.2.telefonnr", "Telefon: 0301"}}},
        {"Postfach ersetzt die Strasse",
         {{"/N", "Muster"}, {"/S", "Weg"}, {"/PF", "4711"}, {"/PP", "00001"}, {"/O", "Musterdorf"}},
         {{"export.absender.2.name", "Muster"},
          {"export.absender.2.ueberschrift", "Kopf"},
          {"export.absender.2.strasseMitHausNr", "Postfach 4711"},
          {"export.absender.2.plzort", "00001 Musterdorf"}}},
        {"Postfach ohne Postleitzahl",
         {{"/N", "Muster"}, {"/PF", "4711"}, {"/PO", "Beispielfeld"}},
         {{"export.absender.2.name", "Muster"},
          {"export.absender.2.ueberschrift", "Kopf"},
          {"export.absender.2.strasseMitHausNr", "Postfach 4711"},
          {"export.absender.2.plzort", " Beispielfeld"}}},
        {"Ausland",
         {{"/N", "Muster"}, {"/AP", "A-9999"}, {"/O", "Beispielsdorf"}, {"/L", "AT"}, {"/E", "x@y.invalid"}},
         {{"export.absender.2.name", "Muster"},
          {"export.absender.2.ueberschrift", "Kopf"},
          {"export.absender.2.plzort", "A-9999 Beispielsdorf AT"},
          {"export.absender.2.email", "E-Mail: x@y.invalid"}}},
        {"Grosskunde mit Postfachort",
         {{"/N", "Muster"}, {"/GK", "00531"}, {"/PO", "Musterhafen"}, {"/O", "Musterstadt"}},
         {{"export.absender.2.name", "Muster"},
          {"export.absender.2.ueberschrift", "Kopf"},
          {"export.absender.2.plzort", "00531 Musterhafen"}}},
    };
    for (const Fall& fall : faelle) {
        exports = BaseIntrusivePtr<SimplyTypedMap>(new SimplyTypedMap());
        EXPECT_TRUE(absender(fall.felder)) << fall.situation;
        EXPECT_EQ(fall.exporte, alleExporte()) << fall.situation;
    }
}

TEST_F(ExportTest, SenderWithoutFirstNameAndNameIsNotExported) {
    EXPECT_FALSE(absender({{"/B", "Firma"}, {"/S", "Weg"}}));
    EXPECT_THAT(alleExporte(), IsEmpty());

    state->setService(DATA_SET_SERVICE_KIVO_DATA, {});
    EXPECT_FALSE(absender({{"/N", "Muster"}}));
    fixation.exportAbsenderDatenLieferant(state.get(), params.get(), exports.get(), 1, "", "/N", "", "", "", "", "");
    EXPECT_THAT(alleExporte(), IsEmpty());
    EXPECT_THAT(logger.nachrichten("error"),
                ElementsAre("Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!",
                            "Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!"));
}

TEST_F(ExportTest, NamesOfTheTaxablePersons) {
    struct Fall {
        const char* situation;
        Felder parameter;
        Felder felder;
        std::string steuernamen;  // "<unset>": not exported
        std::vector<std::string> fehler;
    };
    const Fall faelle[] = {
        {"zwei Personen",
         {{"feldid.stpfl1.nachname", "/N1"}, {"feldid.stpfl1.vorname", "/V1"}, {"feldid.stpfl2.vorname", "/V2"}},
         {{"/N1", "Muster"}, {"/V1", "Anna"}, {"/V2", "Ben"}},
         "Muster Anna und Ben",
         {}},
        {"zweite Person mit Name und Vorname",
         {{"feldid.stpfl1.nachname", "/N1"}, {"feldid.stpfl2.nachname", "/N2"}, {"feldid.stpfl2.vorname", "/V2"}},
         {{"/N1", "Muster"}, {"/N2", "Beispiel"}, {"/V2", "Ben"}},
         "Muster und Beispiel Ben",
         {}},
        {"keine Feldids", {}, {{"/N1", "Muster"}}, "<unset>", {}},
        {"kein Name, optional",
         {{"feldid.stpfl1.nachname", "/N1"}, {"feldid.stpfl1.vorname", "/V1"}, {"stpfl.name.optional", "ja"}},
         {},
         "<unset>",
         {}},
        {"kein Name, Pflicht",
         {{"feldid.stpfl1.nachname", "/N1"}, {"feldid.stpfl1.vorname", "/V1"}, {"stpfl.name.optional", "Ja"}},
         {},
         "<unset>",
         {"Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >/N1< oder >/V1< muss im Nutzdatensatz "
          "vorhanden sein."}},
    };
    for (const Fall& fall : faelle) {
        params = BaseIntrusivePtr<SimplyTypedMap>(new SimplyTypedMap());
        exports = BaseIntrusivePtr<SimplyTypedMap>(new SimplyTypedMap());
        for (const auto& [name, wert] : fall.parameter) {
            params->setStringVariable(name, wert);
        }
        daten.werte = fall.felder;
        logger.zeilen.clear();
        fixation.exportNamenSteuerpflichtige(service, params.get(), exports.get());
        std::string namen = "<unset>";
        exports->getStringVariable("export.steuernamen", namen);
        EXPECT_EQ(fall.steuernamen, namen) << fall.situation;
        EXPECT_EQ(fall.fehler, logger.nachrichten("error")) << fall.situation;
    }
}

TEST_F(ExportTest, TaxOfficeNameFromTheProviderElseItsNumber) {
    provider.aemter["9198"] = {"Finanzamt Muster", "Stadt"};
    provider.aemter["2166"] = {"Finanzamt Beispiel", ""};
    struct Fall {
        std::string id;
        std::string empfaenger;
        std::string name;
        std::vector<std::string> fehler;
    };
    const Fall faelle[] = {
        {"F", "9198", "Finanzamt Muster Stadt", {}},
        {"F", "2166", "Finanzamt Beispiel", {}},
        {"F", "9999", "9999", {"Kann Namen fuer Finanzamt mit Nr=9999 nicht ermitteln - vermerke Nummer"}},
        {"L", "9198", "9198", {"Kann Namen fuer Finanzamt mit Nr=9198 nicht ermitteln - vermerke Nummer"}},
    };
    for (const Fall& fall : faelle) {
        kivo::yel2::YELDaten block("/Palvex[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]");
        block.setEmpfaengerId(fall.id);
        block.setEmpfaenger(fall.empfaenger);
        daten.block = &block;
        logger.zeilen.clear();
        fixation.exportFinanzamtname(&daten, exports.get());
        std::string name;
        exports->getStringVariable("export.meta.finanzamtname", name);
        EXPECT_EQ(fall.name, name) << fall.empfaenger;
        EXPECT_EQ(fall.fehler, logger.nachrichten("error")) << fall.empfaenger;
    }
    daten.block = nullptr;
    logger.zeilen.clear();
    fixation.exportFinanzamtname(&daten, exports.get());
    fixation.exportFinanzamtname(nullptr, exports.get());
    EXPECT_THAT(logger.nachrichten("error"),
                ElementsAre("Steuerfalldaten liegen nicht im erwarteten Format vor", "Steuerfall ist nicht gesetzt!"));
}

TEST_F(ExportTest, TaxNumberInTheStatesFormatWithItsPrefix) {
    provider.steuernummern["9198012345678"] = "198/123/45678";
    params->setStringVariable("prefix.steuernummer", "Steuernummer ");
    EXPECT_TRUE(fixation.exportSteuernummer(&provider, "9198012345678", params.get(), exports.get(), "v"));
    EXPECT_EQ((Exporte{{"v", "Steuernummer 198/123/45678"}}), alleExporte());

    exports = BaseIntrusivePtr<SimplyTypedMap>(new SimplyTypedMap());
    EXPECT_FALSE(fixation.exportSteuernummer(&provider, "123", params.get(), exports.get(), "v"));
    EXPECT_THAT(alleExporte(), IsEmpty());
    EXPECT_THAT(logger.nachrichten("error"),
                ElementsAre("Kann Steuernummer nicht in das laenderspezifische Format konvertieren"));
}

TEST_F(ExportTest, PeriodTextFromMonthQuarterOrYear) {
    struct Fall {
        std::string zeitraum;
        std::string text;
        std::vector<std::string> fehler;
    };
    const Fall faelle[] = {
        {"01", "Januar 2014", {}},
        {"3", "M\xE4rz 2014", {}},
        {"12", "Dezember 2014", {}},
        {"41", "1. Kalendervierteljahr 2014", {}},
        {"44", "4. Kalendervierteljahr 2014", {}},
        {"", "Kalenderjahr 2014", {}},
        {"13", " 2014", {"Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: 13 - wird ignoriert"}},
        {"0", " 2014", {"Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: 0 - wird ignoriert"}},
    };
    for (const Fall& fall : faelle) {
        logger.zeilen.clear();
        EXPECT_TRUE(fixation.exportiereVeranlagungszeitraumMonatQuartalJahr(exports.get(), "z", "2014", fall.zeitraum));
        std::string text;
        exports->getStringVariable("z", text);
        EXPECT_EQ(fall.text, text) << fall.zeitraum;
        EXPECT_EQ(fall.fehler, logger.nachrichten("error")) << fall.zeitraum;
    }
    EXPECT_THROW(fixation.exportiereVeranlagungszeitraumMonatQuartalJahr(exports.get(), "z", "2014", "1a"),
                 boost::bad_lexical_cast);
}

TEST_F(ExportTest, OutputFileNameJoinsYearHeaderPartTaxNumberAndPreview) {
    daten.kopf.dateinamenteil = "X";
    daten.kopf.vorschau = true;
    fixation.exportAusgabeDateiname(&daten.kopf, "2014", "T", exports.get());
    EXPECT_EQ((Exporte{{"kivoprint.output.filename", "2014XT_Preview.pdf"}}), alleExporte());
    daten.kopf.vorschau = false;
    fixation.exportAusgabeDateiname(&daten.kopf, "2014", "T", exports.get());
    EXPECT_EQ((Exporte{{"kivoprint.output.filename", "2014XT.pdf"}}), alleExporte());
}

}  // namespace
}  // namespace kivo::print2::businesslogic
