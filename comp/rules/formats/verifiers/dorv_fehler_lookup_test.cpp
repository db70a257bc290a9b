/*
 * Compares the texts of transfer mode with literals and with the default lookup. One test pins the
 * texts themselves, one checks that the two lookups differ at exactly the listed ids, and one
 * covers the texts reached by key.
 */
#include "rules/formats/verifiers/dorv_fehler_lookup.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace palvexrules_21_0 {
namespace {

const DefaultFehlerLookup& standard() {
    return getDefaultFehlerLookup();
}

TEST(DorvFehlerLookupTest, OwnFormalTexts) {
    const DefaultFehlerLookup& dorv = getDorvFehlerLookup();
    EXPECT_EQ(dorv.getFormalFehlertext(7),
              "Feld '$%1$': Unzul\xE4ssiges Vorzeichen. Werte d\xFCrfen keine Vorzeichen enthalten.");
    EXPECT_EQ(dorv.getFormalFehlertext(15),
              "Der im Feld '$%1$' enthaltene Wert muss gr\xF6\xDF" "er als 0 sein.");
    EXPECT_EQ(dorv.getFormalFehlertext(36),
              "Feld '$%1$': Unzul\xE4ssiges Vorzeichen. Der Betrag 0%1000 sowie positive Betr\xE4ge "
              "d\xFCrfen kein Vorzeichen enthalten.");
    EXPECT_EQ(dorv.getFormalFehlertext(48),
              "Der im Feld '$%1$' enthaltene Wert darf nur '%13' (f\xFCr Ja) oder '%14' (f\xFCr Nein) sein.");
    // Ids that share a wording are compared with each other, so a change to one row alone is
    // noticed.
    EXPECT_EQ(dorv.getFormalFehlertext(10), dorv.getFormalFehlertext(8));
    EXPECT_EQ(dorv.getFormalFehlertext(31), dorv.getFormalFehlertext(20));
    EXPECT_EQ(dorv.getFormalFehlertext(43), dorv.getFormalFehlertext(20));
    EXPECT_EQ(dorv.getFormalFehlertext(32), dorv.getFormalFehlertext(21));
    EXPECT_EQ(dorv.getFormalFehlertext(44), dorv.getFormalFehlertext(21));
    EXPECT_EQ(dorv.getFormalFehlertext(25), dorv.getFormalFehlertext(24));
    EXPECT_EQ(dorv.getFormalFehlertext(35), dorv.getFormalFehlertext(23));
}

TEST(DorvFehlerLookupTest, FormalTextsOfTransferModeAreTheDefaultExactlyOutsideItsTable) {
    // Keep this set in step with the table of the lookup. Of the ids 0 to 68, the 20 listed must
    // differ from the default and the other 49 must equal it.
    const std::set<int> eigene = {7,  8,  10, 15, 16, 20, 21, 22, 23, 24,
                                  25, 31, 32, 35, 36, 37, 43, 44, 48, 49};
    const DefaultFehlerLookup& dorv = getDorvFehlerLookup();
    for (int id = 0; id <= 68; ++id) {
        if (eigene.count(id) != 0) {
            EXPECT_NE(dorv.getFormalFehlertext(id), standard().getFormalFehlertext(id)) << id;
        } else {
            EXPECT_EQ(dorv.getFormalFehlertext(id), standard().getFormalFehlertext(id)) << id;
        }
    }
    // Neither id has a row in the table, so the exception comes from the default lookup.
    EXPECT_THROW(dorv.getFormalFehlertext(69), std::runtime_error);
    EXPECT_THROW(dorv.getFormalFehlertext(-1), std::runtime_error);
}

TEST(DorvFehlerLookupTest, VerifierTexts) {
    const DefaultFehlerLookup& dorv = getDorvFehlerLookup();
    const std::string bundessteuernummer =
        "Feld '$%1$': Die angegebene Bundessteuernummer ist ung\xFCltig.";
    EXPECT_EQ(dorv.getFehlertext("ungueltigeBundessteuernummer", 301), bundessteuernummer);
    EXPECT_EQ(dorv.getFehlertext("ungueltigeBundessteuernummer", 0), bundessteuernummer);
    // A capital U makes it another key, which falls through to the default: empty text for id 0,
    // an exception for 301.
    EXPECT_EQ(dorv.getFehlertext("UngueltigeBundessteuernummer", 0), "");
    EXPECT_THROW(dorv.getFehlertext("UngueltigeBundessteuernummer", 301), std::runtime_error);
    EXPECT_EQ(dorv.getFehlertext("ungueltigeIBAN", 602),
              standard().getFehlertext("ungueltigeIBAN", 602));
    EXPECT_EQ(dorv.getFehlertext("ungueltigeUStIDNr", 905),
              standard().getFehlertext("ungueltigeUStIDNr", 905));
    // An id the default lookup does not know for this key throws in transfer mode too.
    EXPECT_THROW(dorv.getFehlertext("ungueltigeIBAN", 605), std::runtime_error);
}

}  // namespace
}  // namespace palvexrules_21_0
