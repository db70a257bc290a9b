/*
 * Pins the texts and exceptions of the default lookup, then the way a context's field name, value
 * and mode flow into messages and reported errors. The lookup tests need no setup, while the
 * message tests take their contexts and the result object from a FormatPruefUmgebung.
 */
#include "rules/formats/default_fehler_lookup.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "rules/formats/iface/formale_fehler_meldung.h"
#include "rules/formats/testing/format_pruef_umgebung.h"

namespace palvexrules_21_0 {
namespace {

// Gives the exception text, or an empty string if nothing is thrown, so a missing throw shows up
// as a mismatch.
std::string fehlerText(int id) {
    try {
        getDefaultFehlerLookup().getFormalFehlertext(id);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(DefaultFehlerLookup, FormalTexts) {
    const DefaultFehlerLookup& lookup = getDefaultFehlerLookup();
    EXPECT_EQ(lookup.getFormalFehlertext(0), "");
    // Ids 9, 26 and 46 have table rows of their own, which have to stay worded like 1, 13 and 19.
    EXPECT_EQ(lookup.getFormalFehlertext(9), lookup.getFormalFehlertext(1));
    EXPECT_EQ(lookup.getFormalFehlertext(26), lookup.getFormalFehlertext(13));
    EXPECT_EQ(lookup.getFormalFehlertext(46), lookup.getFormalFehlertext(19));
    EXPECT_EQ(lookup.getFormalFehlertext(15),
              "Der im Feld '$%1$' eingegebene Wert muss gr\xF6\xDF" "er als 0 sein.");
    EXPECT_EQ(lookup.getFormalFehlertext(68),
              "Das Jahr in dem das Wirtschaftsjahr endet kann nicht vor dem Jahr liegen, in dem das "
              "Wirtschaftsjahr beginnt.");
    // 69 and -1 are the first ids beyond either end of the table.
    EXPECT_EQ(fehlerText(69), "Unbekannte fehlerId '69'\n");
    EXPECT_EQ(fehlerText(-1), "Unbekannte fehlerId '-1'\n");
}

TEST(DefaultFehlerLookup, VerifierTexts) {
    const DefaultFehlerLookup& lookup = getDefaultFehlerLookup();
    // No row carries the id 7; the row of this key has id 0 and so answers it.
    EXPECT_EQ(lookup.getFehlertext("ungueltigeEmail", 7),
              "Feld '$%1$': ung\xFCltige E-Mail-Adresse.");
    EXPECT_EQ(lookup.getFehlertext("ungueltigeUStIDNr", 905),
              "Feld '$%1$': Ung\xFCltige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer "
              "ist ung\xFCltig.");
    // With id 0 the key is not checked, so even a key without a row gives an empty text.
    for (const char* key : {"ungueltigeIBAN", "testIDNummer", "gibtEsNicht"}) {
        EXPECT_EQ(lookup.getFehlertext(key, 0), "") << key;
    }
    struct Fall {
        const char* key;
        int id;
    };
    // One known key with an unknown id, then two keys that have no row at all.
    for (const Fall fall : {Fall{"ungueltigeIBAN", 605}, Fall{"testIDNummer", 701},
                            Fall{"gibtEsNicht", 1}}) {
        try {
            lookup.getFehlertext(fall.key, fall.id);
            // Reached only if the call returns, which means the expected exception did not come.
            ADD_FAILURE() << fall.key;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "Unbekannte Kombination aus errorKey '" +
                                                 std::string(fall.key) + "' und fehlerId '" +
                                                 std::to_string(fall.id) + "'\n");
        }
    }
}

TEST(FormaleFehlerMeldung, PlaceholdersAndReportResult) {
    FormatPruefUmgebung umgebung;
    const FormatKontext kontext = umgebung.kontext("12");
    EXPECT_EQ(getFeldText(kontext), "Kz81/1.1");
    // The field name keeps dollar signs around it, the value does not.
    EXPECT_EQ(ersetzeFeldPlatzhalter("Wert $Feld.Wert$ in $Feld$", kontext),
              "Wert 12 in $Kz81/1.1$");
    EXPECT_EQ(setzeFeldParameter("'$%1$' und %1", kontext), "'$Kz81/1.1$' und Kz81/1.1");

    EXPECT_EQ(meldeFormalenFehler("testIDNummer", "t", kontext), 2);
    EXPECT_EQ(meldeFormalenFehler("zahlMitPlus", "'$%1$'", kontext), 1);
    // ASSERT ends the test here if an entry is missing, because the next line reads index 1.
    ASSERT_EQ(umgebung.ergebnis.fehler.size(), 2u);
    EXPECT_EQ(umgebung.ergebnis.fehler[1].text, "'$Kz81/1.1$'");
    // The last argument suppresses the report: the return code is still 2, but the list keeps its
    // two entries.
    EXPECT_EQ(meldeFehler(&umgebung.ergebnis, "testIDNummer", &umgebung.feld, "t", true), 2);
    EXPECT_EQ(umgebung.ergebnis.fehler.size(), 2u);
}

TEST(FormaleFehlerMeldung, TransferModeUsesItsOwnTexts) {
    FormatPruefUmgebung umgebung;
    const FormatKontext normal = umgebung.kontext("1");
    const FormatKontext transfer = umgebung.kontext("1", false, true);
    EXPECT_EQ(getFormalFehlertextFuerModus(7, normal), getDefaultFehlerLookup().getFormalFehlertext(7));
    EXPECT_EQ(getFormalFehlertextFuerModus(7, transfer),
              "Feld '$%1$': Unzul\xE4ssiges Vorzeichen. Werte d\xFCrfen keine Vorzeichen enthalten.");
    // Id 50 reads the same in both modes, unlike id 7.
    EXPECT_EQ(getFormalFehlertextFuerModus(50, transfer),
              getDefaultFehlerLookup().getFormalFehlertext(50));
    EXPECT_EQ(getFehlertextFuerModus("ungueltigeBundessteuernummer", 301, transfer),
              "Feld '$%1$': Die angegebene Bundessteuernummer ist ung\xFCltig.");
}

}  // namespace
}  // namespace palvexrules_21_0
