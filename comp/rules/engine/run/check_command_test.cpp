/*
 * Exercises check runs as a whole: a payload passes the formal checks, a gate decides whether the
 * rules run, and the tests read findings, log lines and run state. The fixture connects fake meta
 * data, a dispatcher with rules as functions and a recording logger to one validator; a test
 * changes formats, rules or mode before it starts the run. Tests that need counters or the run
 * state build a CheckCommand themselves. Findings and log lines add up in the fixture across runs,
 * so some tests use a fresh collector for a second run.
 */
#include "rules/engine/run/check_command.h"

#include <gtest/gtest.h>

#include "rules/engine/daten_impl.h"
#include "rules/engine/ergebnis_facade.h"
#include "rules/engine/exceptions.h"
#include "rules/engine/kontext/regel_kontext.h"
#include "rules/engine/run/index_bereich.h"
#include "rules/engine/run/testing/pruef_umgebung.h"
#include "rules/engine/testing/aufzeichnender_logger.h"
#include "rules/engine/testing/meta_data_validierung_fake.h"
#include "util/clock.h"

namespace palvexrules_21_0 {
namespace {

// Reports the finding of a test tax identification number, as the
// predefined types do, and answers 2.
class TestIdFormat : public AkzeptierendesFormat {
public:
    // Reports without asking isOhneMeldung. The answer 2 lets the formal pass count the value and
    // still store it, whereas 1 would keep it from the rules.
    int check(const FormatKontext& kontext, const IMetaDataValidierung&) const override {
        kontext.getErgebnis()->addFehler("formalePruefung", "testIDNummer", kontext.getFeld()->clone(),
                                         kontext.getFeld()->clone(), "Test-IdNr", 1);
        return 2;
    }
};

// Rejects every value, reporting one formal error.
class AblehnendesFormat : public AkzeptierendesFormat {
public:
    // The answer stays 1 when reporting is switched off, so the value is withheld even in a run
    // that shows no formal error.
    int check(const FormatKontext& kontext, const IMetaDataValidierung&) const override {
        if (!kontext.isOhneMeldung()) {
            kontext.getErgebnis()->addFehler("formalePruefung", "zahlMitPlus", kontext.getFeld()->clone(),
                                             kontext.getFeld()->clone(), "abgelehnt", 1);
        }
        return 1;
    }
};

// All fields start with the accepting format, so a value fails through the checks before the
// format unless a test enters another one. F and G have two levels and no USB, Drei has three
// levels, and U takes the USBs 1 to 3.
class CheckCommandTest : public ::testing::Test {
protected:
    // The validator gets the addresses of dispatcher and meta, which are declared before it and so
    // are built earlier and destroyed later.
    CheckCommandTest() : validator(&dispatcher, &meta) {
        feld("F", "/A/F", 2);
        feld("G", "/A/G", 2);
        feld("Drei", "/A/B/Drei", 3);
        meta.fuegeFeldHinzu("U", "/A/U").maxUsb = 3;
        meta.formatDefinitionen["U"] = &format;
        // Rules see the values as the run state holds them.
        dispatcher.regeln.push_back([this](RegelKontext& kontext, const ValidierungsModus&) {
            ++regelLaeufe;
            gelesen = kontext.wertText(IdentifierImpl("F", 1, 1, -2));
        });
    }
    void feld(const std::string& name, const std::string& pfad, int ebenen) {
        // Each level gets a limit of 3 and a path with its position, so 4 is the first index that
        // is too large, and a context message about the second level quotes /Ebene1.
        MetaDataValidierungFake::Feld& f = meta.fuegeFeldHinzu(name, pfad, ebenen);
        for (std::size_t k = 0; k < f.pfadeUndMaxIndices.size(); ++k) {
            f.pfadeUndMaxIndices[k] = {"/Ebene" + std::to_string(k), 3L};
        }
        meta.formatDefinitionen[name] = &format;
    }
    // A USB of -2 means that none was given. The name may be the path or the unique name; the
    // formal pass brings both to the unique name.
    void setze(const std::string& name, std::vector<int> indices, const std::string& wert, int usb = -2) {
        const IdentifierImpl id(name, indices, usb);
        daten.setWert(&id, wert);
    }
    void pruefeAlles() { validator.checkAll(daten, bedingungen, ergebnis, modus, logger); }
    std::vector<std::string> fehlerIds() const {
        std::vector<std::string> ids;
        for (const ErgebnisEintrag& e : ergebnis.getErgebnisse()) {
            ids.push_back(e.getFehlerId());
        }
        return ids;
    }

    // Declared first, so that the fixed date is in force before the other members are built.
    kivo::util::ScopedClock uhr{kivo::util::FixedClock(2014, 3, 5)};
    MetaDataValidierungFake meta;
    AkzeptierendesFormat format;
    TestDispatcher dispatcher;
    TestValidator validator;
    DatenImpl daten;
    Applikationsbedingungen bedingungen;
    ErgebnisFacade ergebnis;
    ValidierungsModus modus;
    AufzeichnenderLogger logger;
    int regelLaeufe = 0;
    // The start text tells a rule that never ran apart from one that ran and read an empty value.
    std::string gelesen = "unberuehrt";
};

TEST_F(CheckCommandTest, ReportsEachFormalKeyWithItsText) {
    struct Fall {
        // Path or unique name as the payload gives it; the finding has to carry this spelling, not
        // the normalised one.
        std::string name;
        std::vector<int> indices;
        int usb;
        std::string wert;
        std::string schluessel;
        std::string text;
    };
    // The literal is split after \xDF because a hex escape takes in all hex digits that follow,
    // and the e of the ending is one.
    const std::string gr = "gr\xF6\xDF" "er";
    // The checks stop at a field's first error, so each row yields one finding. With three
    // indices, position 1 is a context number, while for F with two indices it is already the
    // line. Three blanks count as leading, because that check comes before the one for trailing
    // blanks, and a tab at the end gets the same key as a blank.
    const Fall faelle[] = {
        {"/A/F", {1, 1, 1}, -2, "x", "falscheAnzahlIndices",
         "F\xFCr das Feld '/A/F' wurden 3 Indices spezifiziert, aber 2 Indices erwartet."},
        {"/A/F", {0, 1}, -2, "x", "zuKleineLfdNummer",
         "Das Feld '$/A/F/0.1$' befindet sich auf einem Vordruck mit ung\xFCltiger Nummer."},
        {"/A/F", {1, 0}, -2, "x", "zuKleineZeile", "Das Feld '$/A/F/1.0$' hat eine ung\xFCltige Zeilennummer."},
        {"/A/B/Drei", {1, 0, 1}, -2, "x", "zuKleineKontextnummer",
         "Die Instanznummer f\xFCr Kontext '/Ebene1' wurde mit 0 spezifiziert, es sind aber nur Zahlen " + gr +
             " 0 erlaubt."},
        {"/A/F", {4, 1}, -2, "x", "zuGrosseLfdNummer",
         "Laufende Nummer f\xFCr das Feld '$/A/F/4.1$' ist " + gr + " als die maximal erlaubte laufende Nummer."},
        {"/A/B/Drei", {1, 4, 1}, -2, "x", "zuGrosseKontextnummer",
         "Die Instanznummer f\xFCr Kontext '/Ebene1' wurde mit 4 spezifiziert, es sind aber maximal 3 erlaubt."},
        {"/A/F", {1, 4}, -2, "x", "zuGrosseZeile",
         "Zeilenangabe f\xFCr das Feld '$/A/F/1.4$' ist " + gr + " als die maximal erlaubte Zeilenangabe."},
        {"U", {1, 1}, -2, "x", "keinUsbAngegeben",
         "F\xFCr das Feld '$U/1.1$' wurde kein oder ein ung\xFCltiger USB angegeben."},
        {"U", {1, 1}, 0, "x", "zuKleinerUsb", "Das Feld '$U/1.1@0$' hat einen ung\xFCltigen USB."},
        {"U", {1, 1}, 5, "x", "zuGrosserUsb",
         "Der angegebene USB f\xFCr das Feld '$U/1.1@5$' ist " + gr + " als der maximal erlaubte USB."},
        {"F", {1, 1}, 5, "x", "usbAngegebenBeiMaxUsbNull",
         "F\xFCr das Feld '$F/1.1@5$' wurde ein USB angegeben, obwohl es auf einem Vordruck ohne USB liegt."},
        {"F", {1, 1}, -2, "", "feldLeer", "Der Wert des Feldes '$F/1.1$' darf kein Leerstring sein."},
        {"F", {1, 1}, -2, "a\x7F", "ZeichenNichtImZeichensatz",
         "Das Feld '$F/1.1$' enth\xE4lt ein oder mehrere ung\xFCltige Zeichen."},
        {"F", {1, 1}, -2, " x", "fuehrendesBlank",
         "Der Wert des Feldes '$F/1.1$' darf nicht mit einem Leerzeichen beginnen."},
        {"F", {1, 1}, -2, "   ", "fuehrendesBlank",
         "Der Wert des Feldes '$F/1.1$' darf nicht mit einem Leerzeichen beginnen."},
        {"F", {1, 1}, -2, "x\t", "nachfolgendesBlank",
         "Der Wert des Feldes '$F/1.1$' darf nicht mit einem Leerzeichen enden."},
    };
    meta.zeichensatz.reset(0x7F);
    for (const Fall& fall : faelle) {
        DatenImpl einzeln;
        const IdentifierImpl id(fall.name, fall.indices, fall.usb);
        einzeln.setWert(&id, fall.wert);
        ErgebnisFacade befunde;
        validator.checkAll(einzeln, bedingungen, befunde, modus, logger);
        const auto eintraege = befunde.getErgebnisse();
        ASSERT_EQ(eintraege.size(), 1u) << fall.schluessel;
        EXPECT_EQ(eintraege[0].getFehlerId(), fall.schluessel);
        EXPECT_EQ(eintraege[0].getText(), fall.text);
        EXPECT_EQ(eintraege[0].getRegel(), "formalePruefung");
        EXPECT_EQ(eintraege[0].getFehlerArt(), 1);
        EXPECT_EQ(eintraege[0].getFeld().getName(), fall.name);
    }
}

// F with index 0 is reported quietly, G with its empty value loudly. The first info line already
// belongs to G, which shows that F wrote none. That line keeps the placeholder %1, since the field
// text is put only into the reported message.
TEST_F(CheckCommandTest, WritesInfoLinesOnlyForTheLoudFormalErrors) {
    setze("F", {0, 1}, "x");
    setze("G", {1, 1}, "");
    pruefeAlles();
    EXPECT_EQ(fehlerIds(), (std::vector<std::string>{"zuKleineLfdNummer", "feldLeer"}));
    const auto info = logger.texte("info");
    ASSERT_FALSE(info.empty());
    EXPECT_EQ(info.front(), "Feld <G/1.1> hat formalen Fehler feldLeer: Der Wert des Feldes '$%1$' darf kein "
                            "Leerstring sein.");
}

TEST_F(CheckCommandTest, StoresLineFeedsOnlyAndKeepsBadValuesFromTheRules) {
    setze("F", {1, 1}, "a\r\nb");
    pruefeAlles();
    EXPECT_EQ(gelesen, "a\nb");

    // The meta data hold a plain pointer, so the unique_ptr on the next line is what frees the
    // format. The second run reads an empty text because a rejected value never reaches the run
    // state.
    meta.formatDefinitionen["F"] = new AblehnendesFormat();
    std::unique_ptr<IFormatDefinition> ablehnend(meta.formatDefinitionen["F"]);
    pruefeAlles();
    EXPECT_EQ(gelesen, "");
    EXPECT_EQ(fehlerIds(), std::vector<std::string>{"zahlMitPlus"});
}

// F is rejected by its format and G is empty, yet nothing is reported. The mark in the run state
// and the absent value show that the checks themselves still took place.
TEST_F(CheckCommandTest, HintModeReportsNoFormalErrorButKeepsTheValueAway) {
    std::unique_ptr<IFormatDefinition> ablehnend(new AblehnendesFormat());
    meta.formatDefinitionen["F"] = ablehnend.get();
    setze("F", {1, 1}, "x");
    setze("G", {1, 1}, "");
    modus.regelart = HINWEIS;
    IdentifierImpl fGelesen;
    int status = -1;
    dispatcher.regeln = {[&](RegelKontext& kontext, const ValidierungsModus&) {
        status = kontext.feldStatus(IdentifierImpl("F", 1, 1, -2));
    }};
    CheckCommand lauf(&dispatcher, modus, &meta, &logger);
    lauf.checkAll(daten, bedingungen, ergebnis);
    EXPECT_TRUE(ergebnis.getErgebnisse().empty());
    EXPECT_TRUE(lauf.getLaufzustand().hatFormalFehler(IdentifierImpl("F", 1, 1, -2)));
    EXPECT_FALSE(lauf.getLaufzustand().hatWert(IdentifierImpl("F", 1, 1, -2)));
    EXPECT_EQ(status, -1);  // no rule runs for HINWEIS in a full run
}

// The format reports a finding, but its answer is 2, so the mode that stops at formal errors does
// not stop here.
TEST_F(CheckCommandTest, StoresATestIdValueAndCountsIt) {
    TestIdFormat testId;
    meta.formatDefinitionen["F"] = &testId;
    setze("F", {1, 1}, "12345678901");
    modus.pruefungsart = gesamtPruefungMitAbbruchBeiFormalenFehlern;
    CheckCommand lauf(&dispatcher, modus, &meta, &logger);
    lauf.checkAll(daten, bedingungen, ergebnis);
    EXPECT_EQ(lauf.getAnzahlTestIdNummern(), 1);
    EXPECT_EQ(gelesen, "12345678901");  // the rules ran and read the value
}

// With unknown fields allowed, the field is skipped and F is still checked and read. Otherwise the
// exception leaves the run and two error lines appear, one naming the field and one from the entry
// point. The count of 2 covers both runs, so the first one logged no error.
TEST_F(CheckCommandTest, SkipsOrRefusesFieldsTheFormDoesNotKnow) {
    setze("/A/Unbekannt", {1, 1}, "x");
    setze("F", {1, 1}, "f");
    meta.unbekannteFelderErlaubt = true;
    pruefeAlles();
    EXPECT_TRUE(ergebnis.getErgebnisse().empty());
    EXPECT_EQ(gelesen, "f");

    meta.unbekannteFelderErlaubt = false;
    EXPECT_THROW(pruefeAlles(), FeldInRegelMengeNichtDefiniertException);
    const auto fehler = logger.texte("error");
    ASSERT_EQ(fehler.size(), 2u);
    EXPECT_EQ(fehler[0], "Undefiniertes Feld </A/Unbekannt> spezifiziert.");
    EXPECT_EQ(fehler[1], "Unerwarteter Fehler in Validator_kivo_ustva_2014::checkAll(): Feld </A/Unbekannt> in "
                         "Regelmenge nicht definiert");
}

// Both spellings normalise to F at 1.1. The slash sorts before the letter F, so the path comes
// first and the value under the unique name replaces it.
TEST_F(CheckCommandTest, KeepsTheLaterValueOfAnOccurrenceGivenTwice) {
    setze("/A/F", {1, 1}, "nach Pfad");
    setze("F", {1, 1}, "nach Name");  // the unique name sorts after the path
    pruefeAlles();
    EXPECT_EQ(gelesen, "nach Name");
}

// A limit of 0 means no limit. With limit 3, two errors let the rules run, while three or four
// stop them; the info line then names the number found, not the limit.
TEST_F(CheckCommandTest, GateStopsAtTheModeAndTheLimits) {
    struct Fall {
        int pruefungsart;
        int maxWerteFehler;
        int anzahlLeer;  // formal value errors of the payload
        bool regelnLaufen;
        std::string infoZeile;
    };
    const Fall faelle[] = {
        {nurFormalOhnePflichtFeldPruefung, 0, 1, false, "Ende der Plausibilitaetspruefung, da nur formale Pruefung."},
        {gesamtPruefungMitAbbruchBeiFormalenFehlern, 0, 1, false,
         "Ende der Plausibilit\xE4tspr\xFC" "fung, da Fehlern in der formalen Pr\xFC" "fung"},
        {gesamtPruefungMitAbbruchBeiFormalenFehlern, 0, 0, true, ""},
        {gesamtPruefung, 3, 3, false, "Ende der Plausibilit\xE4tspr\xFC" "fung, da maximale Anzahl <3> Fehler gefunden"},
        // The formal pass passed the limit: the rules still do not run.
        {gesamtPruefung, 3, 4, false, "Ende der Plausibilit\xE4tspr\xFC" "fung, da maximale Anzahl <4> Fehler gefunden"},
        {gesamtPruefung, 3, 2, true, ""},
        {gesamtPruefung, 0, 4, true, ""},
    };
    for (const Fall& fall : faelle) {
        DatenImpl werte;
        for (int zeile = 1; zeile <= fall.anzahlLeer; ++zeile) {
            const IdentifierImpl id("G", {1, zeile}, -2);
            werte.setWert(&id, "");
        }
        ErgebnisFacade befunde;
        AufzeichnenderLogger zeilen;
        ValidierungsModus m;
        m.pruefungsart = fall.pruefungsart;
        m.maxAnzahlWerteFehler = fall.maxWerteFehler;
        regelLaeufe = 0;
        validator.checkAll(werte, bedingungen, befunde, m, zeilen);
        EXPECT_EQ(regelLaeufe == 1, fall.regelnLaufen) << fall.infoZeile;
        const auto info = zeilen.texte("info");
        if (!fall.infoZeile.empty()) {
            EXPECT_NE(std::find(info.begin(), info.end(), fall.infoZeile), info.end()) << fall.infoZeile;
        } else {
            EXPECT_EQ(info.back(), "Starte alleRegeln");
        }
    }
}

// A rule in the generated style that reports twice for its one combination.
void zweiMeldungen(RegelKontext& kontext, const ValidierungsModus&) {
    kontext.setAktuelleRegel("/A/Doppelt", 0, false);
    // Equal lower and upper bounds give exactly one combination: no USB, then 1 and 1.
    const IndexBereich bereich({-2, 1, 1}, {-2, 1, 1});
    for (IndexIteratorZustand zustand = bereich.beginne(); zustand.isGueltig();) {
        const std::vector<int> kombination = zustand.naechsteKombination();
        try {
            kontext.fuegeFehlerEin("F", kombination, "1", "erste");
            kontext.fuegeFehlerEin("F", kombination, "2", "zweite");
        } catch (const MaximaleAnzahlFehlerErreichtException&) {
            // Passed on unchanged, so that the run can end at the limit; the general handler below
            // would record it as an evaluation error.
            throw;
        } catch (const std::exception& e) {
            kontext.meldeAuswertungsfehler(IdentifierImpl("F", kombination, false), "1", e);
        }
    }
}

// With limit 1, the first report is kept and ends the run, so neither the second report nor the
// second rule adds anything. Without a limit, two rules with two reports each give 4.
TEST_F(CheckCommandTest, EndsQuietlyWhenARuleReachesTheLimit) {
    dispatcher.regeln = {zweiMeldungen, zweiMeldungen};
    modus.maxAnzahlWerteFehler = 1;
    EXPECT_NO_THROW(pruefeAlles());
    EXPECT_EQ(fehlerIds(), std::vector<std::string>{"1"});
    EXPECT_EQ(logger.texte("info").back(), "Ende der Plausibilitaetspruefung da maximale Anzahl Werte-Fehler <1> erreicht.");

    ErgebnisFacade ohneLimit;
    modus.maxAnzahlWerteFehler = 0;
    validator.checkAll(daten, bedingungen, ohneLimit, modus, logger);
    EXPECT_EQ(ohneLimit.getErgebnisse().size(), 4u);
}

// Kind 1 is a value error, kind 0 an omission. The first value error leaves the omission limit
// untouched, the omission reaches it, and the last report is no longer made.
TEST_F(CheckCommandTest, OmissionLimitCountsOmissionErrors) {
    dispatcher.regeln = {[](RegelKontext& kontext, const ValidierungsModus&) {
        kontext.setAktuelleRegel("/A/R", 0, false);
        kontext.fuegeFehlerEin("F", {-2, 1, 1}, "w", 1, "Wert");
        kontext.fuegeFehlerEin("F", {-2, 1, 1}, "a", 0, "Auslassung");
        kontext.fuegeFehlerEin("F", {-2, 1, 1}, "w", 1, "Wert");
    }};
    modus.maxAnzahlAuslassungsFehler = 1;
    pruefeAlles();
    EXPECT_EQ(fehlerIds(), (std::vector<std::string>{"w", "a"}));
    EXPECT_EQ(logger.texte("info").back(),
              "Ende der Plausibilitaetspruefung da maximale Anzahl Auslassungs-Fehler <1> erreicht.");
}

// The entry point writes the exception to the error log and then lets it go on to the caller with
// its text unchanged.
TEST_F(CheckCommandTest, EntryLogsAndPassesOnARefusedRuleKind) {
    modus.regelart = 3;
    try {
        pruefeAlles();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Regelart 3 wird nicht unterstuetzt.");
    }
    EXPECT_EQ(logger.texte("error"),
              std::vector<std::string>{"Unerwarteter Fehler in Validator_kivo_ustva_2014::checkAll(): Regelart 3 wird "
                                       "nicht unterstuetzt."});
}

// The index check comes before the filter for relevant fields and the value check after it. So G
// at 1.1 keeps its rejected value unreported, while the index 0 of the other G occurrence is a
// finding, although the closing line for relevant fields counts 0 errors.
TEST_F(CheckCommandTest, PartialRunChecksValuesOfRelevantFieldsOnly) {
    std::unique_ptr<IFormatDefinition> ablehnend(new AblehnendesFormat());
    meta.formatDefinitionen["G"] = ablehnend.get();
    setze("F", {1, 1}, "f");
    setze("G", {1, 1}, "abgelehnt, aber nicht relevant");
    setze("/A/G", {0, 2}, "Indexfehler");
    const IdentifierImpl f1("/A/F", 1, 1, -2);
    const IdentifierImpl f2("F", 1, 2, -2);
    const std::set<const IIdentifier*> relevant{&f1, &f2};
    validator.check(daten, relevant, bedingungen, ergebnis, modus, logger);
    // The index error of the non-relevant field is reported, its value is not checked.
    EXPECT_EQ(fehlerIds(), std::vector<std::string>{"zuKleineLfdNummer"});
    EXPECT_EQ(dispatcher.teilLaeufe, 1);
    ASSERT_EQ(dispatcher.letzteMuster.count("F"), 1u);
    // The relevant occurrences 1.1 and 1.2 agree in the first index and differ in the second, so
    // they merge into one pattern with 0 at that place.
    EXPECT_EQ(dispatcher.letzteMuster.at("F").getIndices(), (std::vector<int>{1, 0}));
    EXPECT_EQ(gelesen, "f");
    const std::vector<std::string> info = logger.texte("info");
    EXPECT_NE(std::find(info.begin(), info.end(),
                        "Ende der formalen \xDC" "berpr\xFC" "fung f\xFCr relevante Felder - 0 Fehler gefunden."),
              info.end());
}

// G has a proper value, but it is not among the relevant fields, so a rule that asks for it gets
// status 2 instead of the value.
TEST_F(CheckCommandTest, PartialRunReadsNonRelevantFieldsAsUnusable) {
    setze("F", {1, 1}, "f");
    setze("G", {1, 1}, "g");
    int statusG = -1;
    dispatcher.regeln = {[&](RegelKontext& kontext, const ValidierungsModus&) {
        statusG = kontext.feldStatus(IdentifierImpl("G", 1, 1, -2));
    }};
    const IdentifierImpl f("F", 1, 1, -2);
    validator.check(daten, {&f}, bedingungen, ergebnis, modus, logger);
    EXPECT_EQ(statusG, 2);
}

// U allows USBs up to 3. Naming only 1 and 2 leaves one sub-area out, so open USBs are forbidden;
// a relevant field with USB 0 covers all of them and lifts the ban.
TEST_F(CheckCommandTest, ForbidsOpenUsbWhenRelevantFieldsMissSubAreas) {
    const IdentifierImpl u1("U", 1, 1, 1);
    const IdentifierImpl u2("U", 1, 1, 2);
    const IdentifierImpl alle("U", 1, 1, 0);
    setze("U", {1, 1}, "u", 1);
    CheckCommand lauf(&dispatcher, modus, &meta, &logger);
    lauf.check(daten, {&u1, &u2}, bedingungen, ergebnis);
    EXPECT_EQ(lauf.getGroessterMaxUsb(), 3);
    EXPECT_TRUE(lauf.getLaufzustand().isOffeneUsbVerboten());

    CheckCommand mitAllen(&dispatcher, modus, &meta, &logger);
    mitAllen.check(daten, {&u1, &alle}, bedingungen, ergebnis);
    EXPECT_FALSE(mitAllen.getLaufzustand().isOffeneUsbVerboten());
    EXPECT_TRUE(mitAllen.getLaufzustand().isAlleUsbRelevant());
}

}  // namespace
}  // namespace palvexrules_21_0
