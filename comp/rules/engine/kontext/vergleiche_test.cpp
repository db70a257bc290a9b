/*
 * Checks the comparison functions directly and through a RegelKontext. The direct tests pair
 * operator codes with operands and pin the order of the checks: a null, missing or empty operand
 * answers false before the operator code is judged, and a code that does not fit the operand type
 * throws. The context tests fill fields in a KontextUmgebung and read them through its context, so
 * the status they expect depends on the flags left by reading as well as on the values. Exception
 * texts are compared in full, so a changed wording fails here.
 */
#include "rules/engine/kontext/vergleiche.h"

#include <gtest/gtest.h>

#include "rules/engine/kontext/feld_muster.h"
#include "rules/engine/kontext/testing/kontext_umgebung.h"
#include "rules/engine/rational_number.h"

namespace palvexrules_21_0 {
namespace {

// Goes through the text constructor, so the cases can use either "." or "," as decimal separator.
RationalNumber zahl(const char* text) {
    return RationalNumber(std::string(text));
}

// An invalid number that still stores 0/1. setUngueltig returns a reference to the temporary, and
// returning by value copies the number with its flag before the temporary ends.
RationalNumber null() {
    return RationalNumber(0).setUngueltig(true);
}

// Builds the date from year, month and day and converts it; a date that does not exist, such as 30
// February, makes boost throw here and not in the comparison under test.
Tagesnummer tag(int jahr, int monat, int t) {
    return zuTagesnummer(boost::gregorian::date(jahr, monat, t));
}

// The tolerance codes look at the distance in either direction and leave out the limit itself:
// with code 8, 20 and 10 give false because they differ by exactly 10, while 20.5 and 10 give
// true. "1.0" and "1" count as equal because both reduce to 1/1.
TEST(Vergleiche, NumbersWithOrderAndTolerances) {
    struct Fall {
        int code;
        const char* a;
        const char* b;
        bool ergebnis;
    };
    const Fall faelle[] = {
        {0, "2", "1", true},   {0, "1", "1", false},   {1, "1.0", "1", false}, {1, "4", "5", true},
        {2, "1", "2", true},   {3, "1,50", "1.5", true}, {4, "2", "2", true},  {5, "3", "2", false},
        {8, "20", "10", false}, {8, "20.5", "10", true}, {9, "0", "5.01", true}, {10, "3", "1", false},
        {11, "-1", "1", true},
    };
    for (const Fall& fall : faelle) {
        // The streamed code and operands name the failing row, since the loop reports the same
        // source line for each of them.
        EXPECT_EQ(vergleicheRationaleZahlen(fall.code, zahl(fall.a), zahl(fall.b)), fall.ergebnis)
            << fall.code << " " << fall.a << " " << fall.b;
    }
    EXPECT_FALSE(vergleicheRationaleZahlen(99, null(), zahl("1")));  // null before the operator
    // operator== of RationalNumber would call these two equal, as both are invalid and store 0/1.
    // The rule comparison must still answer false, so the null check cannot be left to that
    // operator.
    EXPECT_FALSE(vergleicheRationaleZahlen(3, null(), null()));
    try {
        vergleicheRationaleZahlen(99, zahl("1"), zahl("1"));
        // Reached when nothing was thrown; without it a comparison that silently returns would
        // pass.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <99>");
    }
}

// Dates take the ordering codes but not the tolerance codes: code 8 throws for two real dates.
// With a missing date the same code gives false, because the operand is checked first.
TEST(Vergleiche, DatesAndTheirFailures) {
    EXPECT_TRUE(vergleicheTagesnummern("", 0, tag(2014, 1, 2), tag(2014, 1, 1)));
    EXPECT_TRUE(vergleicheTagesnummern("", 5, tag(2014, 1, 1), tag(2014, 1, 1)));
    EXPECT_FALSE(vergleicheTagesnummern("", 8, keinDatum(), tag(2014, 1, 1)));
    try {
        // The path "/R" comes back between angle brackets in the message, which also ends in a
        // line break.
        vergleicheTagesnummern("/R", 8, tag(2014, 1, 1), tag(2014, 1, 1));
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Fehler in Regel </R>: Fehlerhafte Codeerzeugung: Fehlerhafte Codeerzeugung: "
                               "Unbekannter Vergleichsoperator <8>\n");
    }
}

// Three kinds of refusal are told apart by their message: an ordering code such as 0, a tolerance
// code such as 8, and the unassigned code 6. Just the last message ends with a line break.
TEST(Vergleiche, TextsAllowOnlyEqualityOperators) {
    EXPECT_TRUE(vergleicheTexte(1, "a", "b"));
    EXPECT_TRUE(vergleicheTexte(3, "a", "a"));
    EXPECT_FALSE(vergleicheTexte(0, "", "a"));  // an empty operand before the operator
    struct Fall {
        int code;
        std::string text;
    };
    const Fall faelle[] = {
        {0, "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt."},
        {8, "Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Stringparametern"},
        {6, "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <6>\n"},
    };
    for (const Fall& fall : faelle) {
        try {
            vergleicheTexte(fall.code, "a", "b");
            FAIL() << fall.code;
        } catch (const std::runtime_error& e) {
            // fall.text is a std::string, so this compares characters and not pointers.
            EXPECT_EQ(e.what(), fall.text);
        }
    }
}

// Operator 1 is "not equal", so the comparison with 5 holds for the filled field, whose text has
// four characters. What differs between the first three results is the flag that reading the
// operand left behind.
TEST(Vergleiche, EntryPointsFoldInTheOperandFlags) {
    KontextUmgebung umgebung({"Kz09_2", "Fehler"});
    umgebung.fuelle("Kz09_2", "1234");
    umgebung.formalFehler("Fehler");
    RegelKontext& k = umgebung.kontext();
    // Reading the length records an empty or faulty field in the context. As an argument it is
    // evaluated before vergleicheZahl runs, so the flag is already there when the result is
    // formed.
    const auto laenge = [&](const char* text) { return k.laenge(parseIdentifier(umgebung.kombination, text)); };
    EXPECT_EQ(k.vergleicheZahl(1, laenge("Kz09_2@-2@1@1@1@1"), RationalNumber(5)), GILT);
    EXPECT_EQ(k.vergleicheZahl(1, laenge("Kz09_2@-2@1@1@1@2"), RationalNumber(5)), GILT_MIT_LEERWERT);
    // A field with a formal error gives GILT_NICHT even under "not equal"; the error outweighs the
    // comparison.
    EXPECT_EQ(k.vergleicheZahl(1, laenge("Fehler@-2@1@1@1@1"), RationalNumber(5)), GILT_NICHT);
    EXPECT_EQ(k.vergleicheZahl(1, RationalNumber(0), RationalNumber(5)), GILT);  // flags were cleared
    // A failing comparison leaves the flags as they were.
    laenge("Kz09_2@-2@1@1@1@2");
    EXPECT_THROW(k.vergleicheText(0, "a", "b"), std::runtime_error);
    EXPECT_TRUE(k.getLesestatus().isLeerwertGelesen());
}

// Number sets compare by value and text sets by characters. The field text "1.50" is therefore
// found among the numbers as 3/2, but is not the text "1.5".
TEST(Vergleiche, MembershipTests) {
    KontextUmgebung umgebung({"A", "B"});
    umgebung.fuelle("A", "1.50");
    RegelKontext& k = umgebung.kontext();
    const std::set<RationalNumber> zahlen{zahl("1.5"), zahl("2")};
    const auto& z = umgebung.kombination;
    EXPECT_EQ(k.zahlInMenge(z, "A@-2@1@1@1@1", zahlen), GILT);
    EXPECT_EQ(k.zahlInMenge(z, "B@-2@1@1@1@1", zahlen), GILT_NICHT);
    EXPECT_EQ(k.zahlNichtInMenge(z, "A@-2@1@1@1@1", zahlen), GILT_NICHT);
    EXPECT_EQ(k.textNichtInMenge(z, "A@-2@1@1@1@1", {"1.5"}), GILT);
    EXPECT_EQ(k.textInMenge(z, "B@-2@1@1@1@1", {""}), GILT);
    // The reads of the empty field B above must not leave their flag behind for the next
    // comparison.
    EXPECT_FALSE(k.getLesestatus().isLeerwertGelesen());
    // The function states a mismatch, so GILT means that the text does not fit: "12345" fits five
    // digits, "1234" does not.
    EXPECT_EQ(passtNichtZuMuster("12345", "[0-9]{5}"), GILT_NICHT);
    EXPECT_EQ(passtNichtZuMuster("1234", "[0-9]{5}"), GILT);
    EXPECT_EQ(passtNichtZuMuster("", "[0-9]{5}"), GILT_NICHT);
}

// Ends belong to the range. The year 2014 overlaps a range starting on 31 December 2014, but not
// one starting on the next day.
TEST(Vergleiche, DateRangesOverlapWhenTheyShareADay) {
    // Declared before the logger that receives its address, so that it is destroyed after it.
    AufzeichnenderLogger zeilen;
    const ValidationLogger logger(&zeilen);
    const DatumBereich jahr(tag(2014, 1, 1), tag(2014, 12, 31), logger);
    EXPECT_TRUE(jahr.ueberschneidet(DatumBereich(tag(2014, 12, 31), tag(2015, 1, 5), logger)));
    EXPECT_FALSE(jahr.ueberschneidet(DatumBereich(tag(2015, 1, 1), tag(2015, 1, 5), logger)));
    // A start after the end is accepted by the constructor and shows up later through isGueltig; a
    // missing date, as in the last case, is refused at once.
    const DatumBereich verkehrt(tag(2014, 6, 1), tag(2014, 5, 1), logger);
    EXPECT_FALSE(verkehrt.isGueltig());
    EXPECT_FALSE(jahr.ueberschneidet(verkehrt));
    // The reversed range in the list neither matches nor ends the search; the one-day range behind
    // it gives the result.
    EXPECT_TRUE(jahr.ueberschneidetEinen({verkehrt, DatumBereich(tag(2014, 3, 1), tag(2014, 3, 1), logger)}));
    try {
        DatumBereich(keinDatum(), tag(2014, 1, 1), logger);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
    }
}

}  // namespace
}  // namespace palvexrules_21_0
