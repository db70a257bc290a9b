/*
 * Runs the field functions on small made-up data sets and compares their status, number or text
 * with tables of expected answers. A KontextUmgebung holds the meta data and the run state; a case
 * fills occurrences or marks formal errors there and then asks the rule context it hands out. The
 * read marks are state shared between calls: reading sets them, comparisons and statusAusBedingung
 * use them up, so the order of the expectations matters. Further cases cover pattern parsing, sets
 * of allowed values, rows and partial runs.
 */
#include <gtest/gtest.h>

#include "rules/engine/kontext/feld_muster.h"
#include "rules/engine/kontext/testing/kontext_umgebung.h"
#include "rules/engine/kontext/vergleiche.h"

namespace palvexrules_21_0 {
namespace {

// Each text is a name, the USB and four indices, joined by @; both patterns are fixed on every
// level and name one occurrence.
const std::string KZ35_36 = "Kz35@-2@1@1@1@1,Kz36@-2@1@1@1@1";

// How the data stand for the two fields of a list: absent, filled, or failed the formal pass.
enum Stand { FEHLT, GEFUELLT, FORMALFEHLER };

// FEHLT needs no step, since an occurrence that was never filled is absent.
void stelle(KontextUmgebung& umgebung, const std::string& name, Stand stand) {
    if (stand == GEFUELLT) {
        umgebung.fuelle(name, "7");
    } else if (stand == FORMALFEHLER) {
        umgebung.formalFehler(name);
    }
}

TEST(Feldfunktionen, ListConditionsFollowTheirStatusTables) {
    struct Fall {
        Stand kz35, kz36;
        RegelStatus gefuellt, leer, alle, nichtGemeinsam;
    };
    // The numbers are the status values: 0 is GILT, 1 is GILT_MIT_LEERWERT and 2 is GILT_NICHT.
    // The rows with a formal error show that an unusable occurrence counts neither as filled nor
    // as empty: beside an absent field all four conditions give 2.
    const Fall faelle[] = {
        {FEHLT, FEHLT, 2, 1, 2, 2},
        {GEFUELLT, FEHLT, 0, 2, 2, 1},
        {FEHLT, GEFUELLT, 0, 2, 2, 1},
        {GEFUELLT, GEFUELLT, 0, 2, 0, 2},
        {FORMALFEHLER, FEHLT, 2, 2, 2, 2},
        {FORMALFEHLER, GEFUELLT, 0, 2, 2, 2},
    };
    for (const Fall& fall : faelle) {
        KontextUmgebung umgebung({"Kz35", "Kz36"});
        stelle(umgebung, "Kz35", fall.kz35);
        stelle(umgebung, "Kz36", fall.kz36);
        RegelKontext& k = umgebung.kontext();
        const auto& z = umgebung.kombination;
        SCOPED_TRACE(std::to_string(fall.kz35) + "/" + std::to_string(fall.kz36));
        EXPECT_EQ(k.feldGefuellt(z, KZ35_36), fall.gefuellt);
        EXPECT_EQ(k.feldLeer(z, KZ35_36), fall.leer);
        EXPECT_EQ(k.alleGefuellt(z, KZ35_36), fall.alle);
        EXPECT_EQ(k.nichtGemeinsamGefuellt(z, KZ35_36), fall.nichtGemeinsam);
        // Status functions leave the operand flags alone.
        EXPECT_FALSE(k.getLesestatus().isLeerwertGelesen());
        EXPECT_FALSE(k.getLesestatus().isUnbrauchbarGelesen());
    }
}

// A remembered answer belongs to its list and its combination only: another
// row or another list is walked on its own.
TEST(Feldfunktionen, RememberedFillStatusPerListAndCombination) {
    // Kz35 is filled in row 1 only and Kz36 in row 2 only, so every mix-up of list or row would
    // change an answer.
    KontextUmgebung umgebung({"Kz35", "Kz36"});
    umgebung.fuelle("Kz35", "7", {1, 1, 1, 1});
    umgebung.fuelle("Kz36", "7", {1, 1, 1, 2});
    RegelKontext& k = umgebung.kontext();
    // The token e takes the value at its own position of the combination, here the row. The lists
    // are named objects because the memory recognises them by address.
    const FeldMusterListe kz35 = leseFeldMusterListe("Kz35@-2@1@1@1@e");
    const FeldMusterListe kz36 = leseFeldMusterListe("Kz36@-2@1@1@1@e");
    const std::vector<int> zeile1{-2, 1, 1, 1, 1};
    const std::vector<int> zeile2{-2, 1, 1, 1, 2};
    // The list is held by pointer so that the very same object is asked about again.
    struct Frage {
        const FeldMusterListe* liste;
        const std::vector<int>* kombination;
        RegelStatus erwartet;
    };
    // Each question twice in a row and again after the others.
    const Frage fragen[] = {{&kz35, &zeile1, GILT},      {&kz35, &zeile1, GILT},      {&kz35, &zeile2, GILT_NICHT},
                            {&kz36, &zeile1, GILT_NICHT}, {&kz36, &zeile2, GILT},      {&kz35, &zeile1, GILT},
                            {&kz35, &zeile2, GILT_NICHT}, {&kz36, &zeile2, GILT}};
    for (const Frage& frage : fragen) {
        SCOPED_TRACE((frage.liste == &kz35 ? "Kz35 Zeile " : "Kz36 Zeile ") + std::to_string(frage.kombination->back()));
        EXPECT_EQ(k.feldGefuelltGemerkt(*frage.kombination, *frage.liste), frage.erwartet);
        // The direct walk must agree with the remembered answer, also when the question comes up
        // again after others.
        EXPECT_EQ(k.feldGefuellt(*frage.kombination, *frage.liste), frage.erwartet);
    }
}

// Without a pattern no walk takes place, and each function returns the answer after its loop:
// nothing is filled, nothing speaks against empty or against all filled, and the count is 0.
TEST(Feldfunktionen, EmptyListsAndPatternsWithoutOccurrences) {
    KontextUmgebung umgebung({"Kz35"});
    RegelKontext& k = umgebung.kontext();
    EXPECT_EQ(k.feldGefuellt(umgebung.kombination, ""), GILT_NICHT);
    EXPECT_EQ(k.feldLeer(umgebung.kombination, ""), GILT_MIT_LEERWERT);
    EXPECT_EQ(k.alleGefuellt(umgebung.kombination, ""), GILT);
    EXPECT_EQ(k.anzahl(umgebung.kombination, ""), RationalNumber(0));
}

TEST(Feldfunktionen, LengthOfAnAbsentFieldReadsAsEmpty) {
    struct Fall {
        const char* wert;  // null: absent
        RegelStatus laengeUngleichFuenf;
    };
    // The absent field has length 0, which differs from 5, but the comparison rests on an empty
    // value and so gives GILT_MIT_LEERWERT.
    const Fall faelle[] = {{nullptr, GILT_MIT_LEERWERT}, {"1234", GILT}, {"12345", GILT_NICHT}};
    for (const Fall& fall : faelle) {
        KontextUmgebung umgebung({"Kz09_2"});
        if (fall.wert != nullptr) {
            umgebung.fuelle("Kz09_2", fall.wert);
        }
        RegelKontext& k = umgebung.kontext();
        const RationalNumber laenge = k.laenge(parseIdentifier(umgebung.kombination, "Kz09_2@-2@1@1@1@1"));
        EXPECT_EQ(k.vergleicheZahl(Vergleichsoperator::UNGLEICH, laenge, RationalNumber(std::string("5"))),
                  fall.laengeUngleichFuenf);
        EXPECT_FALSE(k.getLesestatus().isLeerwertGelesen());  // consumed by the comparison
    }
}

TEST(Feldfunktionen, YearRuleComparesTheYearWithTheAssessmentPeriod) {
    struct Fall {
        const char* wert;
        RegelStatus ungleich;
    };
    // Read with "yyyy", "2014" becomes 1 January 2014, the same day as the assessment date of the
    // test meta data, so UNGLEICH does not hold. The absent year gives no date, and the comparison
    // does not hold either.
    const Fall faelle[] = {{"2013", GILT}, {"2014", GILT_NICHT}, {nullptr, GILT_NICHT}};
    for (const Fall& fall : faelle) {
        KontextUmgebung umgebung({"Jahr_0"});
        if (fall.wert != nullptr) {
            umgebung.fuelle("Jahr_0", fall.wert);
        }
        RegelKontext& k = umgebung.kontext();
        const Tagesnummer jahr = k.feldWertDatum(umgebung.kombination, "Jahr_0@-2@1@1@1@1", "yyyy");
        EXPECT_EQ(k.vergleicheDatum(Vergleichsoperator::UNGLEICH, jahr, k.veranlagungszeitraumDatum()), fall.ungleich)
            << (fall.wert ? fall.wert : "absent");
    }
    KontextUmgebung umgebung({"Jahr_0"});
    EXPECT_EQ(zuDatum(umgebung.kontext().veranlagungszeitraumDatum()), boost::gregorian::date(2014, 1, 1));
}

TEST(Feldfunktionen, CountsSectionsThatHoldAField) {
    // Semicolons separate the groups. In each group the first entry is the container and the
    // others are the fields searched in it.
    const std::string gruppen =
        "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung@-2@1@1@1,Kz81@-2@1@1@1@1,Kz83@-2@1@1@1@1;"
        "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung@-2@1@1@1,Df_Jahr@-2@1@1@1@1;"
        "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung@-2@1@1@1,Svz_Jahr@-2@1@1@1@1";
    struct Fall {
        std::vector<std::string> gefuellt;
        int anzahl;
    };
    // Kz81 and Kz83 lie in the same section and count once together; Kz83 and Df_Jahr lie in two
    // and give 2.
    const Fall faelle[] = {
        {{}, 0}, {{"Kz81"}, 1}, {{"Kz81", "Kz83"}, 1}, {{"Kz83", "Df_Jahr"}, 2}, {{"Kz81", "Df_Jahr", "Svz_Jahr"}, 3},
    };
    for (const Fall& fall : faelle) {
        KontextUmgebung umgebung({"Kz81", "Kz83", "Df_Jahr", "Svz_Jahr"});
        for (const std::string& name : fall.gefuellt) {
            umgebung.fuelle(name, "1");
        }
        RegelKontext& k = umgebung.kontext();
        EXPECT_EQ(k.feldWertVergleichsliste(umgebung.kombination, gruppen), RationalNumber(fall.anzahl));
        EXPECT_EQ(k.feldWertVergleichslisteMitMarkierung(umgebung.kombination, gruppen), RationalNumber(fall.anzahl));
    }
    KontextUmgebung unbrauchbar({"Kz81", "Kz83", "Df_Jahr", "Svz_Jahr"});
    // A formal error in one section makes the whole count an unusable 0.
    unbrauchbar.formalFehler("Df_Jahr");
    RegelKontext& k = unbrauchbar.kontext();
    const RationalNumber anzahl = k.feldWertVergleichsliste(unbrauchbar.kombination, gruppen);
    EXPECT_EQ(k.vergleicheZahl(Vergleichsoperator::GROESSER, anzahl, RationalNumber(1)), GILT_NICHT);
}

TEST(Feldfunktionen, ContainerPresence) {
    KontextUmgebung umgebung({"Kz81"});
    // Asked before anything is filled: without data the container does not exist.
    EXPECT_EQ(umgebung.kontext().bereichsFeldVorhanden("Anmeldungssteuern", 0, 0), GILT_NICHT);
    umgebung.fuelle("Kz81", "1", {1, 1, 1, 1});
    RegelKontext& k = umgebung.kontext();
    // Zero for sheet and USB asks for the container alone. Filling sheet 1 under USB -2 makes the
    // questions for sheet 1 and for USB -2 hold, but not those for sheet 2 or for sheet 1 under
    // USB 3.
    EXPECT_EQ(k.bereichsFeldVorhanden("Anmeldungssteuern", 0, 0), GILT);
    EXPECT_EQ(k.bereichsFeldVorhanden("Anmeldungssteuern", 1, 0), GILT);
    EXPECT_EQ(k.bereichsFeldVorhanden("Anmeldungssteuern", 2, 0), GILT_NICHT);
    EXPECT_EQ(k.bereichsFeldVorhanden("Anmeldungssteuern", 0, -2), GILT);
    EXPECT_EQ(k.bereichsFeldVorhanden("Anmeldungssteuern", 1, 3), GILT_NICHT);
    EXPECT_EQ(k.bereichsFeldVorhanden("Anlage", 0, 0), GILT_NICHT);
    // The counterpart answers with the empty-value status, because it rests on something missing.
    EXPECT_EQ(k.bereichNichtVorhanden("Anlage", 0, 0), GILT_MIT_LEERWERT);
}

// The expectations build on each other: the marks left by one read are still there for the next,
// until a call uses them up.
TEST(Feldfunktionen, ReadsValuesAndSetsTheOperandFlags) {
    KontextUmgebung umgebung({"A", "B", "C"});
    umgebung.fuelle("A", "12,50");
    umgebung.formalFehler("C");
    RegelKontext& k = umgebung.kontext();
    // The comma is the decimal sign: 12,50 is 25/2.
    EXPECT_EQ(k.wertZahl(IdentifierImpl("A", {1, 1, 1, 1}, -2)), RationalNumber(25, 2));
    EXPECT_FALSE(k.getLesestatus().isLeerwertGelesen());
    EXPECT_EQ(k.wertText(IdentifierImpl("B", {1, 1, 1, 1}, -2)), "");
    EXPECT_TRUE(k.getLesestatus().isLeerwertGelesen());
    EXPECT_EQ(k.wertText(IdentifierImpl("C", {1, 1, 1, 1}, -2)), "");
    EXPECT_TRUE(k.getLesestatus().isUnbrauchbarGelesen());
    // At this point both marks are set, the empty one by B and the unusable one by C. The unusable
    // mark wins and turns even a true condition into GILT_NICHT.
    EXPECT_EQ(k.statusAusBedingung(true), GILT_NICHT);
    EXPECT_FALSE(k.getLesestatus().isUnbrauchbarGelesen());
    k.getLesestatus().setzeLeerwert();
    EXPECT_EQ(k.statusAusBedingung(true), GILT_MIT_LEERWERT);
    // The call before has used up the empty mark, so the same condition now holds without
    // reservation.
    EXPECT_EQ(k.statusAusBedingung(true), GILT);
    k.getLesestatus().setzeUnbrauchbar();
    // Starting a rule drops marks left over from the previous one.
    k.setAktuelleRegel("/R", 0, false);
    EXPECT_FALSE(k.getLesestatus().isUnbrauchbarGelesen());
    EXPECT_EQ(k.teilText(IdentifierImpl("A", {1, 1, 1, 1}, -2), 0, 2), "12");
    EXPECT_EQ(k.teilTextZahl(IdentifierImpl("A", {1, 1, 1, 1}, -2), 0, 2), RationalNumber(12));
    // The value has five characters, so the end 3 is within it and the start 9 makes teilText
    // throw; the variant without errors gives the empty text.
    EXPECT_EQ(k.teilTextOhneFehler(IdentifierImpl("A", {1, 1, 1, 1}, -2), 9, 3), "");
    EXPECT_EQ(k.anzeigeWert(IdentifierImpl("A", {1, 1, 1, 1}, -2)), "12,50");
    EXPECT_EQ(k.anzeigeWert(IdentifierImpl("B", {1, 1, 1, 1}, -2)), "JJJJ");  // the expected format
}

// Part texts of a value "AB123" (field A) and of an empty field (B): the
// empty text when the end lies beyond the value, the rest when the start lies
// after the end, out_of_range when that start also lies beyond the value.
TEST(Feldfunktionen, PartTextsOfAValue) {
    struct Fall {
        const char* feld;
        int anfang, ende;
        bool wirft;
        std::string teil;  // of teilText when it does not throw, else of teilTextOhneFehler
        int zahl;
    };
    // The row with 2 and 6 does not throw because the end beyond 5 is checked first. Start 5 is
    // still allowed, start 6 throws. For the empty field B the same start 6 does not throw, since
    // an empty value returns before the start is checked. "AB" is no number and gives 0.
    const Fall faelle[] = {
        {"A", 0, 2, false, "AB", 0},
        {"A", 2, 5, false, "123", 123},
        {"A", 2, 4, false, "12", 12},
        {"A", 2, 2, false, "", 0},
        {"A", 2, 6, false, "", 0},
        {"A", 4, 1, false, "3", 3},
        {"A", 5, 1, false, "", 0},
        {"A", 6, 1, true, "", 0},
        {"A", -1, 2, true, "", 0},
        {"B", 0, 0, false, "", 0},
        {"B", 6, 1, false, "", 0},
    };
    for (const Fall& fall : faelle) {
        KontextUmgebung umgebung({"A", "B"});
        umgebung.fuelle("A", "AB123");
        RegelKontext& k = umgebung.kontext();
        const IdentifierImpl feld(fall.feld, {1, 1, 1, 1}, -2);
        SCOPED_TRACE(std::string(fall.feld) + " " + std::to_string(fall.anfang) + "-" + std::to_string(fall.ende));
        if (fall.wirft) {
            EXPECT_THROW(k.teilText(feld, fall.anfang, fall.ende), std::out_of_range);
        } else {
            EXPECT_EQ(k.teilText(feld, fall.anfang, fall.ende), fall.teil);
        }
        EXPECT_EQ(k.teilTextOhneFehler(feld, fall.anfang, fall.ende), fall.teil);
        EXPECT_EQ(k.teilTextZahl(feld, fall.anfang, fall.ende), RationalNumber(fall.zahl));
    }
}

// The form number of a usable occurrence with a value; 0 and the unusable
// flag for an empty occurrence and for one with a formal error.
TEST(Feldfunktionen, FirstIndexOfAnOccurrence) {
    struct Fall {
        const char* feld;
        int nummer;
        bool unbrauchbar;
    };
    // B is never filled. C has a value too, but its formal error makes it unusable.
    const Fall faelle[] = {
        {"A", 3, false},
        {"B", 0, true},
        {"C", 0, true},
    };
    for (const Fall& fall : faelle) {
        KontextUmgebung umgebung({"A", "B", "C"});
        umgebung.fuelle("A", "1", {3, 1, 1, 1});
        umgebung.fuelle("C", "1", {3, 1, 1, 1});
        umgebung.formalFehler("C", {3, 1, 1, 1});
        RegelKontext& k = umgebung.kontext();
        SCOPED_TRACE(fall.feld);
        EXPECT_EQ(k.ersteIndexNummer(IdentifierImpl(fall.feld, {3, 1, 1, 1}, -2)), RationalNumber(fall.nummer));
        EXPECT_EQ(k.getLesestatus().isUnbrauchbarGelesen(), fall.unbrauchbar);
    }
}

// The number of sub-areas: 0 without a field with USB, the largest USB when the meta
// data name no USB index field; a partial run reads it as unusable 0. The
// second entry point always marks an empty operand.
TEST(Feldfunktionen, NumberOfSubAreas) {
    struct Fall {
        bool feldMitUsb;  // the meta data give the field a USB
        std::vector<int> usbs;
        bool teillauf;
        int anzahl;
    };
    // The USBs 2, 5 and 1 give 5, the largest, and not 3, their number.
    const Fall faelle[] = {
        {false, {2, 5, 1}, false, 0},
        {true, {2, 5, 1}, false, 5},
        {true, {2, 5, 1}, true, 0},
    };
    for (const Fall& fall : faelle) {
        for (const bool mitLeerwert : {false, true}) {
            KontextUmgebung umgebung({"A"});
            if (fall.feldMitUsb) {
                umgebung.meta.felder["A"].maxUsb = 9;
            }
            umgebung.fuelle("A", "1");
            for (const int usb : fall.usbs) {
                // Registers further occurrences of the field without a value; their USBs alone
                // decide the count.
                umgebung.laufzustand.registriereFeld(IdentifierImpl("A", {1, 1, 1, 1}, usb));
            }
            if (fall.teillauf) {
                // Naming a relevant occurrence turns the run into a partial one.
                umgebung.relevant({IdentifierImpl("A", {1, 1, 1, 1}, -2)});
            }
            RegelKontext& k = umgebung.kontext();
            SCOPED_TRACE(std::string(fall.feldMitUsb ? "USB field" : "no USB field") + (fall.teillauf ? " partial" : " full") +
                         (mitLeerwert ? " with empty mark" : ""));
            EXPECT_EQ(mitLeerwert ? k.anzahlUsbMitLeerwert() : k.anzahlUsb(), RationalNumber(fall.anzahl));
            EXPECT_EQ(k.getLesestatus().isUnbrauchbarGelesen(), fall.teillauf);
            // The empty mark is expected in the partial run as well, next to the unusable one.
            EXPECT_EQ(k.getLesestatus().isLeerwertGelesen(), mitLeerwert);
        }
    }
}

TEST(Feldfunktionen, DuplicatesCountsAndAggregates) {
    KontextUmgebung umgebung({"A", "B", "C"});
    // A and B are equal as numbers but not as texts, and C has its value in row 2 only.
    umgebung.fuelle("A", "7");
    umgebung.fuelle("B", "7.00");
    umgebung.fuelle("C", "2", {1, 1, 1, 2});
    RegelKontext& k = umgebung.kontext();
    const auto& z = umgebung.kombination;
    EXPECT_EQ(k.werteDoppeltZahl(z, "A@-2@1@1@1@1,B@-2@1@1@1@1"), GILT);
    EXPECT_EQ(k.werteDoppeltText(z, "A@-2@1@1@1@1,B@-2@1@1@1@1"), GILT_NICHT);
    EXPECT_EQ(k.mehrAlsEinesGefuellt(z, "A@-2@1@1@1@1,B@-2@1@1@1@1"), GILT);
    // Row 1 of C is empty, so A is the only filled one and the condition does not hold.
    EXPECT_EQ(k.nichtGenauEinesGefuellt(z, "A@-2@1@1@1@1,C@-2@1@1@1@1"), GILT_NICHT);
    // The range 1-2 covers both rows of C; the empty row 1 adds nothing, so A and row 2 make 2.
    EXPECT_EQ(k.anzahl(z, "A@-2@1@1@1@1,C@-2@1@1@1@1-2"), RationalNumber(2));
    // The pattern names row 1 only, yet the number of rows comes from the data.
    EXPECT_EQ(k.zeilenAnzahl(z, "C@-2@1@1@1@1"), RationalNumber(2));
    EXPECT_EQ(k.maximum(z, "A@-2@1@1@1@1,C@-2@1@1@1@1-2"), RationalNumber(7));
    EXPECT_EQ(k.minimum(z, "A@-2@1@1@1@1,C@-2@1@1@1@1-2"), RationalNumber(2));
    EXPECT_EQ(RegelKontext::maximumVon({}), RationalNumber(0));
    // The 0 for an empty set is an ordinary number, not an invalid one.
    EXPECT_FALSE(RegelKontext::maximumVon({}).isUngueltig());
}

TEST(FeldMuster, ParseIdentifierResolvesTokens) {
    // The token e takes the value at its own position of the combination, here -2 for the USB; z
    // takes the last value, here 7.
    const IdentifierImpl feld = parseIdentifier({-2, 3, 1, 1, 7}, "Kz09_2@e@1@z@1@1");
    EXPECT_EQ(feld.getName(), "Kz09_2");
    EXPECT_EQ(feld.getUsb(), -2);
    EXPECT_EQ(feld.getIndices(), (std::vector<int>{1, 7, 1, 1}));
    // Plain numbers are taken as they stand; none of the fives of the combination gets in.
    EXPECT_EQ(parseIdentifier({5, 5, 5, 5, 5}, "Jahr_1@-2@1@1@1@1"), IdentifierImpl("Jahr_1", {1, 1, 1, 1}, -2));
    try {
        // An unknown token such as x ends in a bad_cast. The exception is caught by hand because
        // its text is checked too.
        parseIdentifier({-2, 1}, "Kz35@-2@x");
        FAIL();
    } catch (const std::bad_cast& e) {
        EXPECT_STREQ(e.what(), "bad cast");
    }
    // The token z needs a last value, which an empty combination does not have.
    EXPECT_THROW(parseIdentifier({}, "Kz35@z"), std::out_of_range);
}

TEST(FeldMuster, SplitsGroupListsIntoContainerIterators) {
    std::vector<BereichsFeldIterator> iteratoren;
    // Two groups give two iterators. The container entries A and B lead the groups and do not turn
    // up among the visited fields.
    bildeBereichsFeldIteratoren({}, "A@1,X@1@1,Y@1@2;B@2,Z@2@1", iteratoren);
    ASSERT_EQ(iteratoren.size(), 2u);
    std::vector<std::string> namen;
    for (BereichsFeldIterator& iterator : iteratoren) {
        // The validity is asked after each fetch, because the fetch beyond the last field is what
        // makes the iterator invalid; that last result must not be used.
        for (IdentifierImpl feld = iterator.naechstesFeld(); iterator.isGueltig(); feld = iterator.naechstesFeld()) {
            namen.push_back(feld.getName());
        }
    }
    EXPECT_EQ(namen, (std::vector<std::string>{"X", "Y", "Z"}));
}

}  // namespace
}  // namespace palvexrules_21_0

namespace palvexrules_21_0 {
namespace {

TEST(Mengen, ValuesAgainstSetsOfAllowedValues) {
    KontextUmgebung umgebung({"A", "B", "L"});
    // A and L hold the same value and B a different one, so L can serve as a list of allowed
    // values that contains A but not B.
    umgebung.fuelle("A", "03");
    umgebung.fuelle("B", "05");
    umgebung.fuelle("L", "03");
    RegelKontext& k = umgebung.kontext();
    const auto& z = umgebung.kombination;
    EXPECT_EQ(k.keinWertInMenge(z, "A@-2@1@1@1@1", {"01", "02"}), GILT);
    EXPECT_EQ(k.keinWertInMenge(z, "A@-2@1@1@1@1", {"03"}), GILT_NICHT);
    // Row 2 of A is empty. The value in row 1 is not allowed, but the answer rests on incomplete
    // data and is weakened to GILT_MIT_LEERWERT.
    EXPECT_EQ(k.keinWertInMenge(z, "A@-2@1@1@1@1,A@-2@1@1@1@2", {"01"}), GILT_MIT_LEERWERT);
    // A is allowed but B is not, and one value outside the set is enough here.
    EXPECT_EQ(k.nichtAlleWerteInMenge(z, "A@-2@1@1@1@1,B@-2@1@1@1@1", {"03"}), GILT);
    EXPECT_EQ(k.nichtAlleWerteInMenge(z, "A@-2@1@1@1@1,B@-2@1@1@1@1", {"03", "05"}), GILT_NICHT);
    // Here the allowed values are read from field L instead of being given as texts.
    EXPECT_EQ(k.keinWertInWerten(z, "A@-2@1@1@1@1", {"L@-2@1@1@1@1"}), GILT_NICHT);
    EXPECT_EQ(k.nichtAlleWerteInWerten(z, "B@-2@1@1@1@1", {"L@-2@1@1@1@1"}), GILT);
    // Sheets asked for beyond those of the data: the answer is incomplete.
    EXPECT_EQ(k.keinWertInMenge(z, "A@-2@1-3@1@1@1", {"01"}), GILT_MIT_LEERWERT);
    EXPECT_EQ(k.keinWertInWerten(z, "B@-2@1@1@1@1", {"L@-2@1-3@1@1@1"}), GILT_MIT_LEERWERT);
    EXPECT_EQ(k.keinWertInWerten(z, "B@-2@1@1@1@1", {"L@-2@1@1@1@1"}), GILT);
}

TEST(Zeilen, RowOrderAndGaps) {
    struct Fall {
        std::vector<int> zeilen;
        RegelStatus lueckenlos;
    };
    // Rows 1 to 3 without a gap hold, with empty value. Rows 1 and 3 leave a gap, and no row at
    // all does not count as gapless either.
    const Fall faelle[] = {{{1, 2, 3}, GILT_MIT_LEERWERT}, {{1, 3}, GILT_NICHT}, {{}, GILT_NICHT}};
    for (const Fall& fall : faelle) {
        KontextUmgebung umgebung({"Z"});
        for (int zeile : fall.zeilen) {
            umgebung.fuelle("Z", "x", {1, 1, 1, zeile});
        }
        EXPECT_EQ(umgebung.kontext().zeilenLueckenlos(umgebung.kombination, "Z@-2@1@1@1@1-5"), fall.lueckenlos);
    }
    KontextUmgebung umgebung({"Z"});
    umgebung.fuelle("Z", "x", {1, 1, 1, 3});
    RegelKontext& k = umgebung.kontext();
    // Row 3 is filled while the rows before it are empty, so the order is broken. Row 1 has no row
    // before it, and an empty row is not judged.
    EXPECT_EQ(k.zeilenNichtAufsteigend({-2, 1, 1, 1, 3}, "Z@-2@1@1@1@z"), GILT_MIT_LEERWERT);
    EXPECT_EQ(k.zeilenNichtAufsteigend({-2, 1, 1, 1, 1}, "Z@-2@1@1@1@z"), GILT_NICHT);  // row 1
    EXPECT_EQ(k.zeilenNichtAufsteigend({-2, 1, 1, 1, 4}, "Z@-2@1@1@1@z"), GILT_NICHT);  // row 4 is empty
}

TEST(Zeilen, RepeatedRows) {
    KontextUmgebung umgebung({"Name", "Betrag"});
    umgebung.meta.felder["Name"].maxZeile = 9;
    const struct {
        int zeile;
        const char* name;
        const char* betrag;
    } zeilen[] = {{1, "a", "1"}, {2, "a", "1"}, {3, "b", nullptr}, {4, "b", nullptr}, {5, "c", "2"}};
    // Rows 1 and 2 agree in both fields. Rows 3 and 4 agree in the name and both lack the amount.
    // Row 5 is like no other.
    for (const auto& zeile : zeilen) {
        umgebung.fuelle("Name", zeile.name, {1, 1, 1, zeile.zeile});
        if (zeile.betrag != nullptr) {
            umgebung.fuelle("Betrag", zeile.betrag, {1, 1, 1, zeile.zeile});
        }
    }
    RegelKontext& k = umgebung.kontext();
    // The sets and the flag outlive the single call and are handed in again for every row, as a
    // rule that runs over all rows would do.
    std::set<int> gleich, teilweise;
    bool berechnet = false;
    const auto doppelt = [&](int zeile) {
        return k.zeilenDoppelt({-2, 1, 1, 1, zeile}, "Name@-2@1@1@1@z,Betrag@-2@1@1@1@z", gleich, teilweise, berechnet);
    };
    EXPECT_EQ(doppelt(2), GILT);
    EXPECT_EQ(doppelt(1), GILT);
    // Row 3 matches row 4 only through the missing amounts, hence the status with empty value;
    // such rows do not enter gleich.
    EXPECT_EQ(doppelt(3), GILT_MIT_LEERWERT);
    EXPECT_EQ(doppelt(5), GILT_NICHT);
    EXPECT_EQ(gleich, (std::set<int>{1, 2}));
}

}  // namespace
}  // namespace palvexrules_21_0

namespace palvexrules_21_0 {
namespace {

TEST(Relevanz, LevelsLeftOpenByThePartialRun) {
    KontextUmgebung leer({"A"});
    std::vector<bool> ebenen;
    // Without relevant occurrences all levels come out as open.
    relevanzEbenenVorbelegung(leer.kontext(), ebenen);
    EXPECT_EQ(ebenen, std::vector<bool>(3, true));

    KontextUmgebung vier({"A"});
    vier.meta.felder["A"].pfadeUndMaxIndices.back().second = 5;  // many rows
    // The field allows five rows, and the run is given row 2 only.
    vier.relevant({IdentifierImpl("A", {1, 1, 1, 2}, -2)});
    ebenen.clear();
    relevanzEbenenVorbelegung(vier.kontext(), ebenen);
    EXPECT_EQ(ebenen.size(), 5u);
    // The given row closes the last level; levels of one instance stay open.
    EXPECT_EQ(*vier.kontext().getRelevanzEbenen(), (std::vector<bool>{true, true, true, true, false}));
}

TEST(Relevanz, PartialRunReadsOnlyRelevantOccurrences) {
    KontextUmgebung umgebung({"A", "B"});
    umgebung.fuelle("A", "1");
    umgebung.fuelle("B", "2");
    // Only A is named as relevant. B has a value all the same, so its status below shows that
    // relevance decides and not the data.
    umgebung.relevant({IdentifierImpl("A", {1, 1, 1, 1}, -2)});
    RegelKontext& k = umgebung.kontext();
    // No rule has been set in this test; the partial run starts with this name.
    EXPECT_EQ(k.getAktuelleRegel(), "pflichtFeldPruefung");
    EXPECT_EQ(k.feldStatus(IdentifierImpl("A", {1, 1, 1, 1}, -2)), FELD_MIT_WERT);
    EXPECT_EQ(k.feldStatus(IdentifierImpl("B", {1, 1, 1, 1}, -2)), FELD_UNBRAUCHBAR);
    // B is unusable rather than empty, so it must not pass as empty.
    EXPECT_EQ(k.feldLeer(umgebung.kombination, "B@-2@1@1@1@1"), GILT_NICHT);
    // The container does exist in the data, but its count is not to be relied on in a partial run:
    // 0 with the unusable mark.
    EXPECT_EQ(k.bereichAnzahl("Anmeldungssteuern", -2), RationalNumber(0));
    EXPECT_TRUE(k.getLesestatus().isUnbrauchbarGelesen());
}

}  // namespace
}  // namespace palvexrules_21_0
