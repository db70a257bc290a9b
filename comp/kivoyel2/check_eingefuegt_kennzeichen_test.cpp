/*
 * Runs the step over blocks whose field names are known, marked or unknown to a meta model double,
 * and compares the code and the exact error lines. lauf builds a new step each time and so starts
 * with an empty cache; the test that needs the cache to persist keeps one step of its own.
 * Failures are set up in the double, either at the look-up of a field or at the read of its mark.
 */
#include "kivoyel2/check_eingefuegt_kennzeichen.h"

#include <string>
#include <vector>

#include <boost/any.hpp>
#include <gtest/gtest.h>

#include "kivoyel2/testing/aufzeichnender_host_logger.h"
#include "kivoyel2/testing/meta_datenart_double.h"
#include "kivoyel2/yel_daten.h"
#include "kivoyel2/yel_ergebnis.h"

namespace kivo::yel2 {
namespace {

using testing::AufzeichnenderHostLogger;
using testing::MetaDatenartDouble;

std::string unbekannt(const std::string& name) {
    return "FEHLER: Unbekanntes Feld \"" + name +
           "\" - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht korrekt aufgebaut.";
}

std::string markiert(const std::string& name) {
    return "FEHLER: Nutzdaten enthalten das Feld \"" + name + "\" mit dem Eingefuegt-Kennzeichen \"J\" oder \"P\"";
}

class CheckEingefuegtKennzeichenTest : public ::testing::Test {
protected:
    CheckEingefuegtKennzeichenTest() : block("pfad") {
        // Two fields that pass, one without a mark and one with "N", and one for each forbidden
        // mark. Any other name is unknown to the model unless a test adds it.
        meta.feld("/A/Kz81", "");
        meta.feld("/A/Kz83", "N");
        meta.feld("/A/KzJ", "J");
        meta.feld("/A/KzP", "P");
    }

    void mitFeld(const std::string& name) {
        const YELIdentifier id(name, {1, 1});
        // The value does not matter, since the step looks at names only.
        block.setWert(&id, "1");
    }

    int lauf() { return CheckEingefuegtKennzeichen(&logger, &meta).process(nullptr, block, nullptr, ergebnis); }

    AufzeichnenderHostLogger logger;
    MetaDatenartDouble meta;
    YELDaten block;
    YelErgebnis ergebnis{nullptr, nullptr, nullptr, nullptr};
};

TEST_F(CheckEingefuegtKennzeichenTest, FieldsWithoutOrWithOtherMarksPass) {
    // An empty block passes, as there is no field to object to.
    EXPECT_EQ(lauf(), 0);
    mitFeld("/A/Kz81");
    mitFeld("/A/Kz83");
    EXPECT_EQ(lauf(), 0);
    EXPECT_TRUE(logger.texte("error").empty());
}

TEST_F(CheckEingefuegtKennzeichenTest, NamesEveryUnknownAndEveryMarkedField) {
    for (const char* name : {"/A/Kz81", "/A/KzJ", "/A/KzP", "/A/Unbekannt"}) {
        mitFeld(name);
    }
    EXPECT_EQ(lauf(), 610301106);
    // The lines follow the order of the fields in the block, and /A/Kz81 adds none.
    EXPECT_EQ(logger.texte("error"),
              (std::vector<std::string>{markiert("/A/KzJ"), markiert("/A/KzP"), unbekannt("/A/Unbekannt")}));
    EXPECT_TRUE(ergebnis.getFehler().empty());
    // Without a logger the findings still decide the code.
    EXPECT_EQ(CheckEingefuegtKennzeichen(nullptr, &meta).process(nullptr, block, nullptr, ergebnis), 610301106);
}

// One step checks every block of every request of a service: each block
// names its own fields, whatever the blocks before it held.
TEST_F(CheckEingefuegtKennzeichenTest, EachBlockNamesItsOwnFieldsWhateverCameBefore) {
    CheckEingefuegtKennzeichen schritt(&logger, &meta);
    for (const char* name : {"/A/KzJ", "/A/Unbekannt"}) {
        mitFeld(name);
    }
    YELDaten sauber("pfad2");
    const YELIdentifier id("/A/Kz81", {1, 1});
    sauber.setWert(&id, "1");
    // In the second round the findings come from the cache, yet the bad block must log its lines
    // again and the good one must still pass.
    for (int anfrage = 0; anfrage < 2; ++anfrage) {
        EXPECT_EQ(schritt.process(nullptr, block, nullptr, ergebnis), 610301106);
        EXPECT_EQ(schritt.process(nullptr, sauber, nullptr, ergebnis), 0);
    }
    const std::vector<std::string> einBlock = {markiert("/A/KzJ"), unbekannt("/A/Unbekannt")};
    std::vector<std::string> erwartet;
    // Two lines per round for the bad block make four; the good block contributes nothing.
    for (int mal = 0; mal < 2; ++mal) erwartet.insert(erwartet.end(), einBlock.begin(), einBlock.end());
    EXPECT_EQ(logger.texte("error"), erwartet);
}

TEST_F(CheckEingefuegtKennzeichenTest, AFailingMetaReadEndsTheStepWithAnInternalError) {
    // /A/Kz83 fails when the field is looked up, /A/Kz84 only when its mark is read. /A/Zzz is
    // unknown and would add a line of its own if the walk went on.
    meta.werfenBei["/A/Kz83"] = "kaputt";
    meta.feld("/A/Kz84", "").werfen = "Schluessel fehlt";
    for (const char* name : {"/A/Kz83", "/A/Kz84", "/A/Zzz"}) {
        mitFeld(name);
    }
    EXPECT_EQ(lauf(), 610001032);
    // The field after the first failure is not looked at.
    EXPECT_EQ(logger.texte("error"),
              std::vector<std::string>{
                  "FEHLER: Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"/A/Kz83\" : kaputt"});
    // With the first failure lifted, /A/Kz83 passes with its "N" and the walk reaches /A/Kz84.
    meta.werfenBei.clear();
    logger.aufrufe.clear();
    EXPECT_EQ(lauf(), 610001032);
    EXPECT_EQ(logger.texte("error"), std::vector<std::string>{"FEHLER: Unerwarteter Fehler beim Zugriff auf die "
                                                              "Meta-Informationen zu \"/A/Kz84\" : Schluessel fehlt"});
}

TEST_F(CheckEingefuegtKennzeichenTest, AnAnswerOfTheWrongTypeLeavesTheStep) {
    // First the look-up answers with something other than a field pointer, then the mark is an int
    // instead of a string. Both casts throw bad_any_cast, which the step does not turn into a
    // code.
    meta.falscherTyp.insert("/A/Kz81");
    mitFeld("/A/Kz81");
    EXPECT_THROW(lauf(), boost::bad_any_cast);
    meta.falscherTyp.clear();
    meta.feld("/A/Kz81").setze("EingefuegtKennzeichen", 7);
    EXPECT_THROW(lauf(), boost::bad_any_cast);
}

}  // namespace
}  // namespace kivo::yel2
