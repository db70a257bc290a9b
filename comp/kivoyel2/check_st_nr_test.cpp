/*
 * Tests two steps that both act on tax-office recipients, CheckStNr and CheckEmpfaenger. Tables of
 * cases build a block through one helper, run a step on it and compare the code, the log lines and
 * the collected errors. The two differ in their reporting: CheckStNr adds an error to the result
 * object, CheckEmpfaenger leaves it empty. Questions to the provider are recorded, which shows
 * whether the definition data were asked at all.
 */
#include "kivoyel2/check_st_nr.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kivoyel2/check_empfaenger.h"
#include "kivoyel2/testing/aufzeichnender_host_logger.h"
#include "kivoyel2/testing/host_doubles.h"
#include "kivoyel2/yel_daten.h"
#include "kivoyel2/yel_ergebnis.h"

namespace kivo::yel2 {
namespace {

using testing::AufzeichnenderHostLogger;
using testing::DefinitionProviderDouble;

// The helper writes the field and the step reads it through this one identifier, so both sides
// name the same place in the block.
const YELIdentifier steuernummer("/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Steuernummer", {1, 1, 1, 1});

YELDaten block(const char* stnr, const std::string& empfaenger, const std::string& id) {
    YELDaten daten("pfad");
    // Null leaves the field unset, a case apart from setting a blank text.
    if (stnr != nullptr) {
        daten.setWert(&steuernummer, stnr);
    }
    daten.setEmpfaenger(empfaenger);
    daten.setEmpfaengerId(id);
    return daten;
}

// Blanks around tax number, office and id are ignored. "919" is too short to equal "9198", and the
// office "91" fails as well, because four digits are compared with the whole recipient text and
// not just a common start. Id "L" passes despite differing digits.
TEST(CheckStNr, TheTaxNumberMustBeginWithTheRecipientOffice) {
    struct Fall {
        const char* stnr;
        const char* empfaenger;
        const char* id;
        int code;
    } faelle[] = {
        {"9198000000001", "9198", "F", 0},
        {"9199000000001", "9198", "F", 610001002},
        {"919", "9198", "F", 610001002},
        {nullptr, "9198", "F", 0},
        {" \t", "9198", "F", 0},
        {"9199000000001", "9198", "L", 0},
        {" 9198000000001\n", " 9198 ", " F", 0},
        {"9198000000001", "91", "F", 610001002},
    };
    for (const Fall& fall : faelle) {
        AufzeichnenderHostLogger logger;
        YELDaten daten = block(fall.stnr, fall.empfaenger, fall.id);
        YelErgebnis ergebnis(nullptr, nullptr, nullptr, nullptr);
        ergebnis.setAktuelleNutzdaten(&daten);
        EXPECT_EQ(CheckStNr(steuernummer, &logger).process(nullptr, daten, nullptr, ergebnis), fall.code)
            << (fall.stnr ? fall.stnr : "absent");
        const bool fehler = fall.code != 0;
        EXPECT_EQ(ergebnis.getFehler().size(), fehler ? 1u : 0u);
        EXPECT_EQ(logger.texte("error").size(), fehler ? 1u : 0u);
        if (fehler) {
            EXPECT_EQ(logger.texte("error")[0],
                      "FEHLER: Die ersten vier Stellen der Steuernummer stimmen nicht mit dem Empfaenger ueberein");
            EXPECT_EQ(ergebnis.getFehler()[0].fehlerId, "80");
            EXPECT_EQ(ergebnis.getFehler()[0].text,
                      "Die Landesnummer des Vorsatzes ist unterschiedlich zur Steuernummer des ersten Steuerfalles.");
        }
    }
}

// Log and report are separate: with no logger the error must still reach the result object.
TEST(CheckStNr, ReportsAlsoWithoutLogger) {
    YELDaten daten = block("9199000000001", "9198", "F");
    YelErgebnis ergebnis(nullptr, nullptr, nullptr, nullptr);
    ergebnis.setAktuelleNutzdaten(&daten);
    EXPECT_EQ(CheckStNr::create(steuernummer, nullptr)->process(nullptr, daten, nullptr, ergebnis), 610001002);
    EXPECT_EQ(ergebnis.getFehler().size(), 1u);
}

// gefragt lists the numbers the provider was asked for. It stays empty for texts that give no int,
// such as "91a8", an empty text or 2147483648, one more than a 32-bit int holds, and for
// recipients that are no office. 9999 is asked for and refused.
TEST(CheckEmpfaenger, ATaxOfficeRecipientMustBeKnownToTheDefinitionData) {
    const std::vector<std::string> ungueltig{"FEHLER: Empfaenger im NutzdatenHeader ist ungueltig"};
    struct Fall {
        const char* empfaenger;
        const char* id;
        int code;
        std::vector<int> gefragt;
    } faelle[] = {
        {"9198", "F", 0, {9198}},
        {"9999", "F", 610001038, {9999}},
        {" 9198\r\n", "F", 0, {9198}},
        {"9198", " F ", 0, {9198}},
        {"91a8", "F", 610001038, {}},
        {"", "F", 610001038, {}},
        {"2147483648", "F", 610001038, {}},
        {"1234", "L", 0, {}},
        {"x", "", 0, {}},
    };
    for (const Fall& fall : faelle) {
        AufzeichnenderHostLogger logger;
        DefinitionProviderDouble definitionen;
        YELDaten daten = block(nullptr, fall.empfaenger, fall.id);
        YelErgebnis ergebnis(nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(CheckEmpfaenger(&logger).process(nullptr, daten, &definitionen, ergebnis), fall.code)
            << fall.empfaenger;
        EXPECT_EQ(definitionen.istBekanntFragen, fall.gefragt) << fall.empfaenger;
        EXPECT_EQ(logger.texte("error"), fall.code == 0 ? std::vector<std::string>{} : ungueltig) << fall.empfaenger;
        EXPECT_TRUE(ergebnis.getFehler().empty());
    }
}

// The missing provider matters for the office alone: "Bayern" with id "L" returns before it is
// needed, so one log line is expected from two runs.
TEST(CheckEmpfaenger, ATaxOfficeRecipientWithoutDefinitionDataIsAnInternalError) {
    AufzeichnenderHostLogger logger;
    YelErgebnis ergebnis(nullptr, nullptr, nullptr, nullptr);
    YELDaten amt = block(nullptr, "9198", "F");
    YELDaten land = block(nullptr, "Bayern", "L");
    EXPECT_EQ(CheckEmpfaenger(&logger).process(nullptr, amt, nullptr, ergebnis), 610001032);
    EXPECT_EQ(CheckEmpfaenger(&logger).process(nullptr, land, nullptr, ergebnis), 0);
    EXPECT_EQ(logger.texte("error"),
              std::vector<std::string>{"FEHLER: Interner Fehler: Keine Definitionsdaten vorhanden"});
}

}  // namespace
}  // namespace kivo::yel2
