/*
 * Compares the recorded text of whole check runs, and of single field paths, with literal strings.
 * The fixture puts one invalid amount into the data and turns debug logging on, so the validator
 * wraps data and findings and a recorder writes its line as the run's scope closes. The run tests
 * then look that line up at the end of the logger's entries. The path test needs no fixture and
 * calls testfallFeldText() directly.
 */
#include "rules/engine/run/testfall_aufzeichnung.h"

#include "rules/engine/run/applikations_bed.h"
#include "rules/engine/run/feld_pfad_text.h"

#include <gtest/gtest.h>

#include "rules/engine/daten_impl.h"
#include "rules/engine/ergebnis_facade.h"
#include "rules/engine/kontext/regel_kontext.h"
#include "rules/engine/run/testing/pruef_umgebung.h"
#include "rules/engine/testing/aufzeichnender_logger.h"
#include "rules/engine/testing/meta_data_validierung_fake.h"
#include "rules/engine/validierungs_modus.h"
#include "rules/formats/format_definition_zahl.h"
#include "util/clock.h"

namespace palvexrules_21_0 {
namespace {

const std::string PFAD = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung";
const std::string KZ81_TEXT = "/[]/Anmeldungssteuern[1]/Steuerfall[1]/Umsatzsteuervoranmeldung[1]/Kz81[1]";

// Money amount without cents that allows a minus sign, as the record of Kz81.
const FormatRecordZahl GELDBETRAG_OHNE_CENT{true, true, false, 13, 0, -1, -1, -1, 14, 14, true, "", ""};

// The validator keeps the addresses of dispatcher and meta, so both are declared ahead of it. The
// rule list stays empty unless a test fills it, which leaves the formal check as the source of
// findings.
class TestfallAufzeichnungTest : public ::testing::Test {
protected:
    TestfallAufzeichnungTest() : validator(&dispatcher, &meta) {
        meta.anwendung = "A";
        meta.fuegeFeldHinzu("Kz81", PFAD + "/Kz81", 4);
        meta.formatDefinitionen["Kz81"] = &geldbetrag;
        const IdentifierImpl kz81(PFAD + "/Kz81", {1, 1, 1, 1}, -2);
        // The plus sign makes the formal check report zahlMitPlus, the finding that the tests look
        // for in the record.
        daten.setWert(&kz81, "+5");
        // With debug off the validator takes its undecorated path and no record is written.
        logger.debugAn = true;
    }
    // The recorder writes in its destructor, before the validator returns, so the test case is the
    // newest debug line. Call it only after a recorded run: back() on an empty vector is
    // undefined.
    std::string letzteDebugZeile() const { return logger.texte("debug").back(); }

    // Pins the current date, which the Modus element prints as 05.03.2014; otherwise the expected
    // line would change from day to day.
    kivo::util::ScopedClock uhr{kivo::util::FixedClock(2014, 3, 5)};
    MetaDataValidierungFake meta;
    FormatDefinitionZahl geldbetrag{GELDBETRAG_OHNE_CENT};
    TestDispatcher dispatcher;
    TestValidator validator;
    DatenImpl daten;
    Applikationsbedingungen bedingungen;
    ErgebnisFacade ergebnis;
    ValidierungsModus modus;
    AufzeichnenderLogger logger;
};

TEST_F(TestfallAufzeichnungTest, WritesTheRunAsOneLine) {
    validator.checkAll(daten, bedingungen, ergebnis, modus, logger);
    // The umlauts are spelled as single Latin-1 bytes, so the comparison does not depend on the
    // encoding of the source file.
    const std::string erwartet =
        "Validierungsergebnis (A_UStVA_2014 1.2.2.6.1): "
        "<Testfall aktiv=\"ja\" nr=\"0\" beschreibung=\"\" methodName=\"checkAll\">"
        "<Modus pruefungsart=\"gesamtPruefung\" regelart=\"ALLE\" maxAnzahlWerteFehler=\"0\" "
        "maxAnzahlAuslassungsFehler=\"0\" aktuellesDatumFuerTest=\"05.03.2014\"/>"
        "<Daten><Feld name=\"" + KZ81_TEXT + "\" wert=\"+5\"/></Daten>"
        "<Ergebnis><Fehler name=\"" + KZ81_TEXT + "\" meldungsart=\"Fehler\" id=\"zahlMitPlus\" "
        "regel=\"formalePruefung\" kategory=\"WERT_FEHLER\" fehlerText=\"Feld &apos;$" + KZ81_TEXT +
        "$&apos;: Unzul\xE4ssiges Vorzeichen. Der Betrag 0 sowie positive Betr\xE4ge m\xFCssen ohne Vorzeichen "
        "eingetragen werden.\"/></Ergebnis></Testfall>";
    EXPECT_EQ(letzteDebugZeile(), erwartet);
}

TEST_F(TestfallAufzeichnungTest, DecoratedAndUndecoratedRunsReportAlike) {
    validator.checkAll(daten, bedingungen, ergebnis, modus, logger);
    ErgebnisFacade ohneAufzeichnung;
    AufzeichnenderLogger still;
    // Same data and mode, but without wrappers and recorder, so a difference in the findings would
    // come from the decoration.
    validator.checkAll(daten, bedingungen, ohneAufzeichnung, modus, still);
    const auto mit = ergebnis.getErgebnisse();
    const auto ohne = ohneAufzeichnung.getErgebnisse();
    ASSERT_EQ(mit.size(), 1u);
    ASSERT_EQ(ohne.size(), 1u);
    const ErgebnisEintrag& a = mit[0];
    const ErgebnisEintrag& b = ohne[0];
    EXPECT_EQ(a.getText(), b.getText());
    EXPECT_EQ(a.getFehlerId(), b.getFehlerId());
    EXPECT_EQ(a.getFeld(), b.getFeld());
    EXPECT_TRUE(still.texte("debug").empty());  // debug off: nothing recorded
}

TEST_F(TestfallAufzeichnungTest, WritesTheCaseAlsoWhenTheRunThrows) {
    // 3 is above ALLE, so the dispatcher throws, but only after the formal check has reported its
    // finding. The entry logs the error and rethrows, then unwinding destroys the recorder: error
    // comes first, debug last. The kind has no text, hence the empty regelart.
    modus.regelart = 3;
    EXPECT_THROW(validator.checkAll(daten, bedingungen, ergebnis, modus, logger), std::runtime_error);
    // Keeps the unsigned size() - 2 below from wrapping around.
    ASSERT_GE(logger.zeilen.size(), 2u);
    const auto& letzte = logger.zeilen.back();
    const auto& davor = logger.zeilen[logger.zeilen.size() - 2];
    EXPECT_EQ(davor.stufe, "error");
    EXPECT_EQ(letzte.stufe, "debug");
    EXPECT_NE(letzte.text.find("regelart=\"\""), std::string::npos);
    EXPECT_NE(letzte.text.find("id=\"zahlMitPlus\""), std::string::npos);
}

TEST_F(TestfallAufzeichnungTest, EscapesEveryAttributeValue) {
    struct Bedingung : IApplikationsBed {
        bool pruefe(IDaten*, const IIdentifier&, const std::set<const IIdentifier*>&,
                    const std::set<const IIdentifier*>&, ILogger*) override {
            return true;
        }
    } bedingung;
    // The map key itself is under test, since the record writes it as the appl attribute.
    bedingungen["a<b&\"c\""] = &bedingung;
    dispatcher.regeln = {[](RegelKontext& kontext, const ValidierungsModus&) {
        kontext.setAktuelleRegel("/R<1>", 0, false);
        kontext.fuegeFehlerEin("Kz81", {-2, 1, 1, 1, 1}, "id&1", "Wert \"x\" < y");
    }};
    ErgebnisFacade befunde;
    const IdentifierImpl kz81(PFAD + "/Kz81", {1, 1, 1, 1}, -2);
    DatenImpl werte;
    werte.setWert(&kz81, "7");
    meta.formatDefinitionen["Kz81"] = &geldbetrag;
    validator.checkAll(werte, bedingungen, befunde, modus, logger);
    const std::string zeile = letzteDebugZeile();
    EXPECT_NE(zeile.find("<ApplBed appl=\"a&lt;b&amp;&quot;c&quot;\"/>"), std::string::npos);
    EXPECT_NE(zeile.find("id=\"id&amp;1\" regel=\"/R&lt;1&gt;\""), std::string::npos);
    EXPECT_NE(zeile.find("fehlerText=\"Wert &quot;x&quot; &lt; y\""), std::string::npos);
}

TEST_F(TestfallAufzeichnungTest, WritesThePartialCallAndTheDisplayInformation) {
    modus.darstellungsInformation.setWert("KonvertiereEnumerationen", "Kz81", "j");
    const IdentifierImpl kz81(PFAD + "/Kz81", {1, 1, 1, 1}, -2);
    validator.check(daten, {&kz81}, bedingungen, ergebnis, modus, logger);
    const std::string zeile = letzteDebugZeile();
    // A partial call lists its requested occurrences ahead of display information and mode.
    EXPECT_NE(zeile.find("methodName=\"check\"><Feld name=\"" + KZ81_TEXT + "\"/>"
                         "<DarstellungsInfo KonvertiereEnumerationen=\"j\" /><Modus"),
              std::string::npos);
    // Comparing the whole list also proves that the warning is given just once.
    EXPECT_EQ(logger.texte("warn"),
              std::vector<std::string>{"Die DarstellungsInformation 'KonvertiereEnumerationen' wurde f\xFCr das Feld "
                                       "'Kz81' definiert. Es wird nicht erwartet, dass eine Darstellungsinformation "
                                       "f\xFCr nur ein Feld definiert ist."});
}

TEST(TestfallFeldText, WritesPathPartsWithTheirIndices) {
    struct Fall {
        IdentifierImpl feld;
        std::string text;
    };
    // The USB fills the leading bracket, and -2 leaves it empty. With fewer indices than path
    // parts the first index goes to the first part and the last to the last part, so {1, 2} gives
    // A[1] and D[2]. A name without a path shows only its indices, and surplus indices follow
    // without a name.
    const Fall faelle[] = {
        {IdentifierImpl("/A/B/C/D", {1, 2}, -2), "/[]/A[1]/B[]/C[]/D[2]"},
        {IdentifierImpl("/A/B/C/D", {1, 2, 3, 4}, 5), "/[5]/A[1]/B[2]/C[3]/D[4]"},
        {IdentifierImpl("Kz81", {1, 3}, -2), "/[]/[1]/[3]"},
        {IdentifierImpl("/A/B/C", {1, 2, 3, 4}, -2), "/[]/A[1]/B[2]/C[3]/[4]"},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(testfallFeldText(fall.feld), fall.text);
    }
}

}  // namespace
}  // namespace palvexrules_21_0
