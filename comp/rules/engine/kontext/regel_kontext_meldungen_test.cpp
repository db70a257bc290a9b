/*
 * Checks reporting, placeholder expansion, list built-ins, rounding and application conditions
 * against a real RegelKontext. KontextUmgebung supplies the context: a test names the known
 * fields, fills some occurrences, calls the context and then reads back the results or logged
 * texts. Table-driven tests build a new environment for each case, so values and reports do not
 * carry over. The rule function in the middle plays the part of a rule, to show how an exception
 * inside a condition becomes a reported result.
 */
#include <gtest/gtest.h>

#include "rules/engine/exceptions.h"
#include "rules/engine/kontext/feld_muster.h"
#include "rules/engine/kontext/rundung.h"
#include "rules/engine/kontext/testing/kontext_umgebung.h"
#include "rules/engine/kontext/vergleiche.h"
#include "rules/engine/run/applikations_bed.h"
#include "rules/engine/run/index_bereich.h"

namespace palvexrules_21_0 {
namespace {

const std::string REGEL = "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Df_Jahr_Pflichtfeld";
// The rules use short field names; this is the path the expected names carry in front of them once
// the register has resolved them.
const std::string PFAD = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung";

TEST(Meldungen, ReportsWithTheRulePathAndThePathName) {
    KontextUmgebung umgebung({"Jahr_0"});
    RegelKontext& k = umgebung.kontext();
    // The second argument decides how the reports that follow are stored, 0 as an error and 1 as a
    // hint, so it has to be set before each report.
    k.setAktuelleRegel(REGEL, 0, false);
    k.fuegeFehlerEin("Jahr_0", {-2, 1, 1, 1, 1}, "110085047", "Bitte machen Sie Angaben im Feld '$Jahr_0@-2@1@1@1@1$'.");
    k.setAktuelleRegel(REGEL, 1, false);
    k.fuegeFehlerEin("Jahr_0", {-2, 1, 1, 1, 1}, "2", "Hinweis");
    const auto ergebnisse = umgebung.ergebnisse();
    ASSERT_EQ(ergebnisse.size(), 2u);
    // The whole path is expected, which fuegeErgebnisEin keeps only under the new interface.
    EXPECT_EQ(ergebnisse[0].getRegel(), REGEL);
    EXPECT_EQ(ergebnisse[0].getMeldungsart(), 0);
    EXPECT_EQ(ergebnisse[0].getFeld(), IdentifierImpl(PFAD + "/Jahr_0", {1, 1, 1, 1}, -2));
    EXPECT_EQ(ergebnisse[0].getZweitesFeld(), ergebnisse[0].getFeld());
    EXPECT_EQ(ergebnisse[0].getText(), "Bitte machen Sie Angaben im Feld '$" + PFAD + "/Jahr_0/1.1$'.");
    EXPECT_EQ(ergebnisse[1].getMeldungsart(), 1);
}

TEST(Meldungen, ExpandsPlaceholders) {
    struct Fall {
        std::string vorlage;
        std::string text;
    };
    // All cases use field A with indices 1, 3 and usb -2. The offset in
    // "$#+-99999999999999999999$" is read as a plus with a negative number, so the sum falls far
    // below zero and ends at 0. In " A@e@1@z " the outer spaces are trimmed and the letters are
    // filled from the field, giving 1.3.
    const Fall faelle[] = {
        {"Zeile $#+1$", "Zeile 4"},
        {"Zeile $#-5$", "Zeile 0"},
        {"Zeile $#+99999999999999999999$", "Zeile 9223372036854775807"},
        {"Zeile $#+-99999999999999999999$", "Zeile 0"},
        {"Blatt $#0$, Zeile $#1$", "Blatt 1, Zeile 3"},
        {"Preis 100$$", "Preis 100$"},
        {"ohne Platzhalter", "ohne Platzhalter"},
        {"Wert $A@-2@1@3.Wert$", "Wert 12"},
        {"leer $B@-2@1@3.Wert$", "leer JJJJ"},
        {"Feld $ A@e@1@z $", "Feld $" + PFAD + "/A/1.3$"},
        {"eins$A@-2@1@3", "eins$" + PFAD + "/A/1.3$"},
    };
    for (const Fall& fall : faelle) {
        KontextUmgebung umgebung({"A", "B"});
        umgebung.fuelle("A", "12", {1, 3});
        RegelKontext& k = umgebung.kontext();
        EXPECT_EQ(k.expandMessagePlaceholders(IdentifierImpl("A", {1, 3}, -2), fall.vorlage), fall.text);
    }
    KontextUmgebung umgebung({"A"});
    // The field has positions 0 and 1, so 2 is the first one that fails.
    for (const char* vorlage : {"$#2$", "$#99999999999999999999$"}) {
        EXPECT_THROW(umgebung.kontext().expandMessagePlaceholders(IdentifierImpl("A", {1, 3}, -2), vorlage),
                     std::out_of_range)
            << vorlage;
    }
}

// A rule function in the generated style whose condition cannot be evaluated.
void regelMitSchlechtemToken(RegelKontext& kontext, const ValidierungsModus&) {
    kontext.setAktuelleRegel(REGEL, 0, false);
    // Lower and upper bounds are equal, so the loop below runs for exactly one combination.
    const IndexBereich bereich({-2, 1, 1, 1, 1}, {-2, 1, 1, 1, 1});
    // The loop header has no step of its own: naechsteKombination both returns the current
    // combination and moves on, so it must be called once per pass.
    for (IndexIteratorZustand zustand = bereich.beginne(); zustand.isGueltig();) {
        const std::vector<int> kombination = zustand.naechsteKombination();
        try {
            // The token "x" cannot be resolved to an index, so an exception leaves the condition
            // before anything is compared and the report with "nie" is not reached.
            if (kontext.vergleicheZahl(1, kontext.laenge(parseIdentifier(kombination, "Jahr_0@-2@x")),
                                       RationalNumber(5)) != GILT_NICHT) {
                kontext.fuegeFehlerEin("Jahr_0", kombination, "110085047", "nie");
            }
        } catch (const MaximaleAnzahlFehlerErreichtException&) {
            // Caught ahead of std::exception so that reaching the error limit leaves the rule
            // instead of being reported as one more evaluation error.
            throw;
        } catch (const std::exception& e) {
            // After this report the loop carries on with the next combination. The false flag says
            // that the combination starts with the usb.
            kontext.meldeAuswertungsfehler(IdentifierImpl("Jahr_0", kombination, false), "110085047", e);
        }
    }
}

TEST(Meldungen, ReportsAnEvaluationErrorAndGoesOn) {
    KontextUmgebung umgebung({"Jahr_0"});
    regelMitSchlechtemToken(umgebung.kontext(), umgebung.modus);
    const auto ergebnisse = umgebung.ergebnisse();
    // One combination was run, so exactly one result shows that the failed condition was reported
    // once and the normal report was skipped.
    ASSERT_EQ(ergebnisse.size(), 1u);
    EXPECT_EQ(ergebnisse[0].getText(), "Es trat ein Fehler beim Auswerten der Datenpr\xFC" "fung auf: bad cast");
    EXPECT_EQ(ergebnisse[0].getFehlerId(), "110085047");
    EXPECT_EQ(ergebnisse[0].getFehlerArt(), 1);
}

TEST(Meldungen, ListBuiltIns) {
    struct Fall {
        const char* erstes;
        const char* zweites;
        RegelStatus praefixUngleich;
    };
    // With nullptr field B stays empty, so only one value is found and the comparison does not
    // hold, although no equal prefix was seen.
    const Fall faelle[] = {{"201401", "2014", GILT_NICHT}, {"2014", "201401", GILT}, {"2014", nullptr, GILT_NICHT}};
    for (const Fall& fall : faelle) {
        KontextUmgebung umgebung({"A", "B"});
        umgebung.fuelle("A", fall.erstes);
        if (fall.zweites != nullptr) {
            umgebung.fuelle("B", fall.zweites);
        }
        EXPECT_EQ(umgebung.kontext().praefixUngleich(umgebung.kombination, "A@-2@1@1@1@1,B@-2@1@1@1@1"),
                  fall.praefixUngleich);
    }
    KontextUmgebung umgebung({"A", "B", "C"});
    umgebung.fuelle("A", "2");
    umgebung.fuelle("B", "2");
    umgebung.fuelle("C", "1.5", {1, 1, 1, 2});
    RegelKontext& k = umgebung.kontext();
    // Every value read counts, equal amounts included.
    EXPECT_EQ(k.summe(umgebung.kombination, "A@-2@1@1@1@1,B@-2@1@1@1@1"), RationalNumber(4));
    // "1-2" is a range over the last index, and C has a value only at 2. That gives 1.5 from C
    // plus 2 from A, or 7/2; the unknown field X adds nothing.
    EXPECT_EQ(k.summe(umgebung.kombination, "C@-2@1@1@1@1-2,A@-2@1@1@1@1,X@-2@1@1@1@1"), RationalNumber(7, 2));
}

TEST(Rundung, ListFormsGiveANullNumberForAnythingButOneElement) {
    KontextUmgebung umgebung({"A"});
    RegelKontext& k = umgebung.kontext();
    const std::set<RationalNumber> zwei{RationalNumber(1), RationalNumber(2)};
    const RationalNumber ergebnis = k.abrundenOp(zwei, 0);
    EXPECT_TRUE(ergebnis.isUngueltig());
    // An invalid number does not count as 0: even the comparison with 0 does not hold.
    EXPECT_EQ(k.vergleicheZahl(Vergleichsoperator::GLEICH, ergebnis, RationalNumber(0)), GILT_NICHT);
    EXPECT_EQ(umgebung.logger.texte("error"),
              std::vector<std::string>{
                  "abrundenOp() hat eine leere Liste oder eine Liste mit mehr als einem Element bekommen."});
    EXPECT_TRUE(k.absOp(std::set<RationalNumber>{}).isUngueltig());
    // A set with one element is rounded like a single number, here 5/2 up to 3.
    EXPECT_EQ(k.rundenOp(std::set<RationalNumber>{RationalNumber(5, 2)}, 0), RationalNumber(3));
    // The count is taken after the calls above and before the error level is switched off, so it
    // must stay the same although the two-element set is rejected again.
    const std::size_t bisher = umgebung.logger.texte("error").size();
    umgebung.logger.errorAn = false;
    k.aufrundenOP(zwei, 0);
    EXPECT_EQ(umgebung.logger.texte("error").size(), bisher);
}

TEST(Rundung, OccurrenceAndValueForms) {
    KontextUmgebung umgebung({"A", "B"});
    umgebung.fuelle("A", "-3,25");
    RegelKontext& k = umgebung.kontext();
    EXPECT_EQ(k.absOp(IdentifierImpl("A", {1, 1, 1, 1}, -2)), RationalNumber(13, 4));
    // Rounding up goes towards the larger number, not away from zero: -3.25 with one decimal place
    // becomes -3.2.
    EXPECT_EQ(k.aufrundenOP(IdentifierImpl("A", {1, 1, 1, 1}, -2), 1), RationalNumber(-32, 10));
    // An empty field is rounded as 0, and the read status records that an empty value was read,
    // which tells it apart from a real 0.
    EXPECT_EQ(k.rundenOp(IdentifierImpl("B", {1, 1, 1, 1}, -2), 2), RationalNumber(0));
    EXPECT_TRUE(k.getLesestatus().isLeerwertGelesen());
    RationalNumber wert(std::string("-3.25"));
    // These are the free functions, which take a number directly and need no context.
    EXPECT_EQ(absOp(wert), RationalNumber(13, 4));
    EXPECT_EQ(abrundenOp(RationalNumber(std::string("1,29")), 1), RationalNumber(12, 10));
}

// Test condition that notes what it was asked, then answers with antwort or throws, as the test
// has set it.
struct Bedingung : IApplikationsBed {
    bool pruefe(IDaten*, const IIdentifier& feld, const std::set<const IIdentifier*>& relevante,
                const std::set<const IIdentifier*>& formalFehler, ILogger*) override {
        gesehenesFeld = feld.getName();
        anzahlRelevante = relevante.size();
        anzahlFormalFehler = formalFehler.size();
        if (werfen) {
            throw std::runtime_error("kaputt");
        }
        return antwort;
    }
    bool antwort = true;
    bool werfen = false;
    std::string gesehenesFeld;
    // Starting from 99 lets an expected count of 0 prove that pruefe was called.
    std::size_t anzahlRelevante = 99;
    std::size_t anzahlFormalFehler = 99;
};

TEST(Applikationsbedingung, AsksTheNamedConditionForTheOccurrence) {
    KontextUmgebung umgebung({"A"});
    // The formal error sits on occurrence 1, 1, 1, 2, while the condition is asked about 1, 1, 1,
    // 1; it is still passed on and counted.
    umgebung.formalFehler("A", {1, 1, 1, 2});
    Bedingung bedingung;
    // The condition is registered by address, so changes to antwort and werfen below take effect
    // without registering it again.
    umgebung.laufzustand.setApplikationsbedingungen({{"B1", &bedingung}});
    RegelKontext& k = umgebung.kontext();
    k.setAktuelleRegel("/R", 0, false);
    // The answer comes back through this variable, so it starts with a value that the call has to
    // overwrite.
    RegelStatus status = -1;
    k.pruefeApplikationsbedingung(status, "B1", IdentifierImpl("A", {1, 1, 1, 1}, -2));
    EXPECT_EQ(status, GILT);
    EXPECT_EQ(bedingung.gesehenesFeld, PFAD + "/A");
    EXPECT_EQ(bedingung.anzahlRelevante, 0u);  // a full run
    EXPECT_EQ(bedingung.anzahlFormalFehler, 1u);
    bedingung.antwort = false;
    k.pruefeApplikationsbedingung(status, "B1", IdentifierImpl("A", {1, 1, 1, 1}, -2));
    EXPECT_EQ(status, GILT_NICHT);

    // An exception from the condition must reach the caller as a ValidatorException that names the
    // condition and the rule and quotes the original text; the same message is logged.
    bedingung.werfen = true;
    try {
        k.pruefeApplikationsbedingung(status, "B1", IdentifierImpl("A", {1, 1, 1, 1}, -2));
        FAIL();
    } catch (const ValidatorException& e) {
        EXPECT_STREQ(e.what(), "Applikationsbedingung 'B1' in Regel '/R' wirft Exception: 'kaputt'.");
    }
    EXPECT_EQ(umgebung.logger.texte("error").back(), "Applikationsbedingung 'B1' in Regel '/R' wirft Exception: 'kaputt'.");
    try {
        // A name that was not registered is an error of its own, not a condition that fails to
        // hold.
        k.pruefeApplikationsbedingung(status, "Fehlt", IdentifierImpl("A", {1, 1, 1, 1}, -2));
        FAIL();
    } catch (const ValidatorException& e) {
        EXPECT_STREQ(e.what(), "Fehler f\xFCr Applikation <kivo> Datenart <UStVA> VeranlagungsJahr <2014>: "
                               "Applikationsbedingung 'Fehlt' f\xFCr Regel '/R' fehlt");
        EXPECT_EQ(e.getDatenart(), "UStVA");
    }
}

}  // namespace
}  // namespace palvexrules_21_0
