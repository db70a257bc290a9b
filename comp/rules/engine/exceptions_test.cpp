/*
 * Pins down the exact message texts, the inheritance that handlers depend on, and the details that
 * must survive copying. Texts are compared byte by byte, including the Latin-1 umlaut, so changed
 * wording or another source encoding of the message fails here.
 */
#include "rules/engine/exceptions.h"

#include <gtest/gtest.h>

namespace palvexrules_21_0 {
namespace {

TEST(ExceptionsTest, MeldungNamesTheDataKindBeforeTheYear) {
    const PalvexRulesException e("A", "2014", "UStVA", "x");
    EXPECT_STREQ(e.what(), "x");
    EXPECT_EQ(e.getMeldung(), "Fehler f\xFCr Applikation <A> Datenart <UStVA> Veranlagungsjahr <2014>: x");

    // Wrapping a finished message nests it: the context appears once from v and once inside the
    // text taken from e.
    const ValidatorException v("A", "2014", "UStVA", e.getMeldung());
    EXPECT_EQ(v.getMeldung(), "Fehler f\xFCr Applikation <A> Datenart <UStVA> Veranlagungsjahr <2014>: "
                              "Fehler f\xFCr Applikation <A> Datenart <UStVA> Veranlagungsjahr <2014>: x");
}

TEST(ExceptionsTest, UndefinedFieldKeepsItsNameInCopies) {
    const FeldInRegelMengeNichtDefiniertException original("Kz99", "kivo", "2014", "UStVA");
    // Exceptions are copied when thrown by value, so the field name and the context held in the
    // base class must both come through the copy.
    const FeldInRegelMengeNichtDefiniertException kopie(original);
    EXPECT_EQ(kopie.getFeldName(), "Kz99");
    EXPECT_STREQ(kopie.what(), "Feld <Kz99> in Regelmenge nicht definiert");
    EXPECT_EQ(kopie.getDatenart(), "UStVA");
    EXPECT_EQ(kopie.getVeranlagungsjahr(), "2014");
    EXPECT_EQ(kopie.getApplikation(), "kivo");
}

TEST(ExceptionsTest, ErrorLimitIsNoPalvexRulesException) {
    bool alsPalvexGefangen = false;
    try {
        // The inner handler must let the exception pass to the outer one. If the class joined the
        // PalvexRulesException family, the flag would be set and the outer handler would not run.
        try {
            throw MaximaleAnzahlFehlerErreichtException();
        } catch (const PalvexRulesException&) {
            alsPalvexGefangen = true;
        }
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "PalvexRules: maximale Anzahl Fehler erreicht.");
    }
    EXPECT_FALSE(alsPalvexGefangen);

    bool xmlGefangen = false;
    try {
        throw XMLException("A", "2014", "UStVA", "kaputt");
    } catch (const PalvexRulesException& e) {
        xmlGefangen = std::string(e.what()) == "kaputt";
    }
    EXPECT_TRUE(xmlGefangen);
}

TEST(ExceptionsTest, MetaExceptionTexts) {
    const SchluesselNichtDefiniertException e("", nullptr);
    EXPECT_STREQ(e.what(), "Unbekannter Schluessel '' beim Zugriff auf die Metadatenschnittstelle.");
    // The key is stored as a string of its own, so it stays readable after the temporary is gone.
    const SchluesselNichtDefiniertException kopie(SchluesselNichtDefiniertException("MaxUsb", nullptr));
    EXPECT_EQ(kopie.getSchluessel(), "MaxUsb");
    EXPECT_STREQ(FormalUngueltigException("Der Wert 'x'").what(), "Der Wert 'x'");
}

}  // namespace
}  // namespace palvexrules_21_0
