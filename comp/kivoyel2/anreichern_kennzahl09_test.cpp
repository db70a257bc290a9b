/*
 * Checks the box-09 step by its return code, the fields it fills in, the errors it reports and the
 * lines it logs. The tests that give box 09 a value go through lauf, which builds a fresh header,
 * block and result, runs the step once and hands back copies. The header's maker number is 12345
 * in each of these runs, so the input alone decides between match and mismatch. The last two tests
 * drive AnreichernEmpfaenger instead, through a context double that records what is written to the
 * transfer header.
 */
#include "kivoyel2/anreichern_kennzahl09.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kivoyel2/anreichern_empfaenger.h"
#include "kivoyel2/testing/aufzeichnender_host_logger.h"
#include "kivoyel2/testing/host_doubles.h"
#include "kivoyel2/yel_daten.h"
#include "kivoyel2/yel_ergebnis.h"

namespace kivo::yel2 {
namespace {

using testing::AufzeichnenderHostLogger;
using testing::DefinitionProviderDouble;
using testing::ProcessingContextDouble;
using testing::TransferHeaderDouble;

// One index per path segment: the paths used with it here have four segments. It has to stand
// before kz09, which is built from it, because statics of one file are initialised in the order of
// their definition.
const std::vector<int> vierEinsen{1, 1, 1, 1};
const YELIdentifier kz09("/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz09", vierEinsen);
const std::string berater = "/Anmeldungssteuern/Steuerfall/Berater/";
const std::string mandantName = "/Anmeldungssteuern/Steuerfall/Mandant/Name";

// The block's values other than box 09, by field name.
std::map<std::string, std::string> angereichert(const YELDaten& block) {
    // Keyed by name without the indices, so two fields that differ only in their indices would
    // fall together here.
    std::map<std::string, std::string> werte;
    for (const auto& [id, wert] : block.getWerte()) {
        if (!(id == kz09)) {
            werte[id.getName()] = wert;
        }
    }
    return werte;
}

// Holds copies, because the logger, block and result they come from end with lauf.
struct Ergebnis {
    int code;
    std::map<std::string, std::string> werte;
    std::vector<std::string> fehlerIds;
    std::vector<std::string> fehlerZeilen;
};

// A null kz09Wert leaves box 09 out of the block, while "" puts it in with an empty value. The
// fields of vorhanden are in the block before the step runs.
Ergebnis lauf(const char* kz09Wert, const std::map<std::string, std::string>& vorhanden = {}) {
    AufzeichnenderHostLogger logger;
    TransferHeaderDouble header;
    header.herstellerId = "12345";
    YELDaten block("pfad");
    if (kz09Wert != nullptr) {
        block.setWert(&kz09, kz09Wert);
    }
    for (const auto& [name, wert] : vorhanden) {
        const YELIdentifier id(name, vierEinsen);
        block.setWert(&id, wert);
    }
    YelErgebnis ergebnis(nullptr, nullptr, nullptr, nullptr);
    ergebnis.setAktuelleNutzdaten(&block);
    // Braced initialisers are evaluated from left to right, so process has finished before the
    // block and the log are read. With parentheses that order would not be guaranteed.
    Ergebnis aus{AnreichernKennzahl09(&logger, kz09).process(&header, block, nullptr, ergebnis), angereichert(block),
                 {}, logger.texte("error")};
    for (const YelErgebnis::Eintrag& eintrag : ergebnis.getFehler()) {
        aus.fehlerIds.push_back(eintrag.fehlerId);
        // Checked here so that each run through lauf also pins the text of the errors it gets.
        EXPECT_EQ(eintrag.text,
                  "Die angegebenen Identifikationsnummern des Softwareherstellers in Vorsatz und Kz 09 (Satz2) "
                  "unterscheiden sich.");
    }
    return aus;
}

using Werte = std::map<std::string, std::string>;
const std::vector<std::string> formatZeile{"FEHLER: Feld fuer Kennzahl 09 ist nicht korrekt formatiert"};

TEST(AnreichernKennzahl09, ShortFormComparesTheMakerNumberWhole) {
    // All four values are five characters long. "1234*" is therefore compared whole and not split
    // at its star, and " 1234" shows that a leading blank counts as part of the number.
    struct Fall {
        const char* wert;
        int code;
        std::vector<std::string> fehlerIds;
    } faelle[] = {
        {"12345", 0, {}},
        {"12346", 610001002, {"89"}},
        {"1234*", 610001002, {"89"}},
        {" 1234", 610001002, {"89"}},
    };
    for (const Fall& fall : faelle) {
        const Ergebnis ergebnis = lauf(fall.wert);
        EXPECT_EQ(ergebnis.code, fall.code) << fall.wert;
        EXPECT_EQ(ergebnis.fehlerIds, fall.fehlerIds) << fall.wert;
        EXPECT_TRUE(ergebnis.werte.empty()) << fall.wert;
    }
}

TEST(AnreichernKennzahl09, LongFormFillsAbsentAdviserAndClientFields) {
    // Five stars give six parts: maker, name, title, area code, number, client. The empty title
    // adds no field, and the phone is joined as "0221" + "4710345" = "02214710345".
    const Ergebnis ergebnis = lauf("12345*Kanzlei**0221*4710345*Muster");
    EXPECT_EQ(ergebnis.code, 0);
    EXPECT_EQ(ergebnis.werte, (Werte{{berater + "Name", "Kanzlei"},
                                     {berater + "Telefon", "02214710345"},
                                     {mandantName, "Muster"}}));
    // With an empty area code the phone is the fifth part alone. Empty parts on their own create
    // no fields, not even empty ones.
    EXPECT_EQ(lauf("12345****12345*").werte, (Werte{{berater + "Telefon", "12345"}}));
    EXPECT_EQ(lauf("12345*****").werte, Werte{});
    EXPECT_EQ(lauf("12345*****").code, 0);
}

TEST(AnreichernKennzahl09, PresentFieldsStayExceptAnEmptyClientName) {
    // The adviser's name counts as present even when empty and stays "", whereas an empty client
    // name is replaced by "Muster". The title is absent and so gets filled.
    const Werte vorhanden{{berater + "Name", ""}, {berater + "Telefon", "0"}, {mandantName, ""}};
    EXPECT_EQ(lauf("12345*Kanzlei*Steuerberater*0221*1*Muster", vorhanden).werte,
              (Werte{{berater + "Name", ""},
                     {berater + "Bezeichnung", "Steuerberater"},
                     {berater + "Telefon", "0"},
                     {mandantName, "Muster"}}));
    EXPECT_EQ(lauf("12345*****Muster", {{mandantName, "Alt"}}).werte, (Werte{{mandantName, "Alt"}}));
}

TEST(AnreichernKennzahl09, AnotherMakerInTheLongFormStillFillsAndReports) {
    // A mismatch does not stop the filling: 99999 against 12345 reports error 89, and "Kanzlei"
    // still reaches the block.
    const Ergebnis ergebnis = lauf("99999*Kanzlei****");
    EXPECT_EQ(ergebnis.code, 610001002);
    EXPECT_EQ(ergebnis.fehlerIds, std::vector<std::string>{"89"});
    EXPECT_EQ(ergebnis.werte, (Werte{{berater + "Name", "Kanzlei"}}));
}

TEST(AnreichernKennzahl09, OtherFormsAreLoggedAndNotCompared) {
    // Four characters instead of five, five parts, seven parts, and a box that is present but
    // empty. None equals 12345, yet no error 89 appears; the format line is the only trace.
    for (const char* wert : {"1234", "a*b*c*d*e", "1*2*3*4*5*6*7", ""}) {
        const Ergebnis ergebnis = lauf(wert);
        EXPECT_EQ(ergebnis.code, 0) << wert;
        EXPECT_TRUE(ergebnis.fehlerIds.empty()) << wert;
        EXPECT_TRUE(ergebnis.werte.empty()) << wert;
        EXPECT_EQ(ergebnis.fehlerZeilen, formatZeile) << wert;
    }
}

TEST(AnreichernKennzahl09, ABlockWithoutBox09PassesWithADebugLine) {
    AufzeichnenderHostLogger logger;
    logger.debugAn = true;
    YELDaten block("pfad");
    YelErgebnis ergebnis(nullptr, nullptr, nullptr, nullptr);
    // The null header shows that this path ends before a header is needed.
    EXPECT_EQ(AnreichernKennzahl09(&logger, kz09).process(nullptr, block, nullptr, ergebnis), 0);
    // The literal is split after the second \xFC because a hex escape takes in every hex digit
    // that follows, and the "f" of "ft" is one. The "r" after the first \xFC is not, so no split
    // is needed there.
    EXPECT_EQ(logger.texte("debug"),
              std::vector<std::string>{"Feld f\xFCr Kennzahl 09 existiert nicht, es wird davon ausgegangen, dass "
                                       "dies bereits in PalvexRules gepr\xFC" "ft worden ist"});
}

TEST(AnreichernEmpfaenger, HandsTheFirstRecipientToTheTransferHeaderAsAState) {
    // With id "F" the first two digits are looked up as a number: "9198" asks for 91 and gets
    // Bayern, while "x1" asks for 0 and gets an empty name. With id "L" the recipient passes
    // through without a question. Both values are trimmed first, and the id written is "L" in each
    // case.
    struct Fall {
        const char* empfaenger;
        const char* id;
        std::vector<int> gefragt;
        std::vector<std::string> aufrufe;
    } faelle[] = {
        {"9198", "F", {91}, {"setEmpfaenger Bayern", "setEmpfaengerId L"}},
        {"1234", "L", {}, {"setEmpfaenger 1234", "setEmpfaengerId L"}},
        {"x1", "F", {0}, {"setEmpfaenger ", "setEmpfaengerId L"}},
        {" 2801", " F", {28}, {"setEmpfaenger Baden-Wuerttemberg", "setEmpfaengerId L"}},
        {" Bayern\n", "L", {}, {"setEmpfaenger Bayern", "setEmpfaengerId L"}},
    };
    for (const Fall& fall : faelle) {
        ProcessingContextDouble context;
        YELDaten& erster = context.neuerBlock("A");
        erster.setEmpfaenger(fall.empfaenger);
        erster.setEmpfaengerId(fall.id);
        // A second block with another recipient: had it been used, 92 or "9201" would show up in
        // the records.
        context.neuerBlock("B").setEmpfaenger("9201");
        DefinitionProviderDouble definitionen;
        YelErgebnis ergebnis(nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(AnreichernEmpfaenger(nullptr).process(&context, &definitionen, nullptr, ergebnis), 0);
        EXPECT_EQ(definitionen.getLandFragen, fall.gefragt) << fall.empfaenger;
        EXPECT_EQ(context.header.aufrufe, fall.aufrufe) << fall.empfaenger;
        EXPECT_EQ(context.transferHeaderAbrufe, 2);
    }
}

TEST(AnreichernEmpfaenger, WithoutBlocksOrDefinitionDataNothingIsWritten) {
    AufzeichnenderHostLogger logger;
    YelErgebnis ergebnis(nullptr, nullptr, nullptr, nullptr);
    DefinitionProviderDouble definitionen;
    // A missing list and an empty one log the same line but differ in code, 610001017 against
    // 610001032.
    ProcessingContextDouble ohneListe;
    EXPECT_EQ(AnreichernEmpfaenger(&logger).process(&ohneListe, &definitionen, nullptr, ergebnis), 610001017);
    ProcessingContextDouble leer;
    leer.leereListe();
    EXPECT_EQ(AnreichernEmpfaenger(&logger).process(&leer, &definitionen, nullptr, ergebnis), 610001032);
    ProcessingContextDouble ohneDefinitionen;
    // Id "F" is what calls for the look-up, and so for the definition data that are null here.
    ohneDefinitionen.neuerBlock("A").setEmpfaengerId("F");
    EXPECT_EQ(AnreichernEmpfaenger(&logger).process(&ohneDefinitionen, nullptr, nullptr, ergebnis), 610001032);
    EXPECT_EQ(logger.texte("error"), (std::vector<std::string>{
                                         "Es liegen keine Nutzdaten vor",
                                         "Es liegen keine Nutzdaten vor",
                                         "FEHLER: Interner Fehler: Keine Definitionsdaten vorhanden",
                                     }));
    for (ProcessingContextDouble* context : {&ohneListe, &leer, &ohneDefinitionen}) {
        EXPECT_TRUE(context->header.aufrufe.empty());
    }
}

}  // namespace
}  // namespace kivo::yel2
