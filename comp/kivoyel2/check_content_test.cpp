/*
 * Checks two steps that hold a block's value against a list: CheckContent for header values and
 * CheckFeldwert for fields. Each has a form that records an error in the result and a form that
 * only answers a code. The fixture ties block, logger, error-text double and result together, so a
 * test sets a value, runs the step and reads the findings from the result and the log.
 */
#include "kivoyel2/check_content.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kivoyel2/check_feldwert.h"
#include "kivoyel2/testing/aufzeichnender_host_logger.h"
#include "kivoyel2/testing/host_doubles.h"
#include "kivoyel2/yel_daten.h"
#include "kivoyel2/yel_ergebnis.h"

namespace kivo::yel2 {
namespace {

using testing::AufzeichnenderHostLogger;
using testing::FehlertextDouble;

const char* const versionText =
    "Element Anmeldungssteuern Attribut version: gueltige Notation: yyyy01. Das Jahr yyyy muss der Jahresangabe im "
    "Steuerfallabschnitt entsprechen.";
const char* const jahrPfad = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Jahr";

class BlockCheckTest : public ::testing::Test {
protected:
    BlockCheckTest() : block("pfad") {
        block.setNutzdatenticket("T1");
        // The result attaches its errors to this block, which is what the block comparison in the
        // first test relies on.
        ergebnis.setAktuelleNutzdaten(&block);
    }

    AufzeichnenderHostLogger logger;
    FehlertextDouble fehlertexte;
    YELDaten block;
    // Takes the address of fehlertexte, so that member is declared first and outlives the result.
    YelErgebnis ergebnis{nullptr, nullptr, &fehlertexte, nullptr};
    const YELIdentifier jahr{jahrPfad, {1, 1, 1, 1}};
};

TEST_F(BlockCheckTest, CheckContentReportFormTrimsTheValueAndReportsTheGivenError) {
    const CheckContent::Getter version = &YELDaten::getAnmeldungsVersion;
    CheckContent step(&logger, "nutzdatenVersion", version, "201401", 170, versionText);
    // The leading blank and the trailing line break are ignored in the comparison.
    block.setAnmeldungsVersion(" 201401\n");
    EXPECT_EQ(step.process(nullptr, block, nullptr, ergebnis), 0);
    EXPECT_TRUE(ergebnis.getFehler().empty());

    // The same step object runs again: the earlier pass leaves nothing behind that would affect
    // this one.
    block.setAnmeldungsVersion("201402");
    EXPECT_EQ(step.process(nullptr, block, nullptr, ergebnis), 610001002);
    EXPECT_EQ(logger.texte("error"), std::vector<std::string>{"FEHLER: \"nutzdatenVersion\" ist nicht 201401"});
    ASSERT_EQ(ergebnis.getFehler().size(), 1u);
    EXPECT_EQ(ergebnis.getFehler()[0].fehlerId, "170");
    EXPECT_EQ(ergebnis.getFehler()[0].text, versionText);
    EXPECT_EQ(ergebnis.getFehler()[0].block, &block);
    // The step brings its own text, so the host is not asked for one.
    EXPECT_TRUE(fehlertexte.fragen.empty());
}

TEST_F(BlockCheckTest, CheckContentCodeFormAnswersItsCodeWithoutReport) {
    const CheckContent::Getter art = &YELDaten::getAnmeldungsArt;
    block.setAnmeldungsArt("UStDfV");
    // Comma and colon both separate values, so this list holds three. "UStDfV" misses the last by
    // one letter.
    EXPECT_EQ(CheckContent(&logger, "nutzdatenArt", art, "UStVA,UStSV:UStDfX", 610001044)
                  .process(nullptr, block, nullptr, ergebnis),
              610001044);
    EXPECT_TRUE(ergebnis.getFehler().empty());
    EXPECT_EQ(logger.texte("error"),
              std::vector<std::string>{"FEHLER: \"nutzdatenArt\" ist nicht UStVA, UStSV oder UStDfX"});
    // Without a logger the step decides the same.
    EXPECT_EQ(CheckContent(nullptr, "x", art, "UStVA", 610001044).process(nullptr, block, nullptr, ergebnis),
              610001044);
}

TEST_F(BlockCheckTest, AnEmptyListAcceptsExactlyTheEmptyValue) {
    const CheckContent::Getter art = &YELDaten::getAnmeldungsArt;
    // The block's kind was never set and reads as empty, which the empty list accepts.
    CheckContent step(&logger, "nutzdatenArt", art, "", 150, "t");
    EXPECT_EQ(step.process(nullptr, block, nullptr, ergebnis), 0);
    block.setAnmeldungsArt("UStVA");
    EXPECT_EQ(step.process(nullptr, block, nullptr, ergebnis), 610001002);
    // The line breaks off after "nicht " because there is no value to name.
    EXPECT_EQ(logger.texte("error"), std::vector<std::string>{"FEHLER: \"nutzdatenArt\" ist nicht "});
}

TEST_F(BlockCheckTest, CheckFeldwertCodeFormOnTheYear) {
    // The trailing semicolon adds the empty string as a second allowed value, so "" and the blanks
    // that trim to "" pass. An absent field passes too.
    CheckFeldwert step(&logger, jahr, "2014;", Rueckgabecode{610001044});
    struct Fall {
        const char* wert;  // null: the field is absent
        int code;
    } faelle[] = {
        {nullptr, 0}, {"2014", 0}, {" 2014\r\n", 0}, {"  ", 0}, {"", 0}, {"2015", 610001044}, {"20 14", 610001044},
    };
    for (const Fall& fall : faelle) {
        // A fresh block for each case, or the absent case could find an earlier value.
        YELDaten daten("pfad");
        if (fall.wert != nullptr) {
            daten.setWert(&jahr, fall.wert);
        }
        EXPECT_EQ(step.process(nullptr, daten, nullptr, ergebnis), fall.code) << (fall.wert ? fall.wert : "absent");
    }
    EXPECT_TRUE(ergebnis.getFehler().empty());
    // Two lines for the two misses, "2015" and "20 14"; a blank inside the value is not removed.
    // The empty alternative shows as nothing after "oder ".
    EXPECT_EQ(logger.texte("error"),
              std::vector<std::string>(2, std::string("FEHLER: \"") + jahrPfad + "\" ist nicht 2014 oder "));
}

TEST_F(BlockCheckTest, CheckFeldwertReportFormTakesTheHostsText) {
    // CheckFeldwert is given only a number, so the text must come from the host's table.
    fehlertexte.texte[170] = "Text des Hosts";
    block.setWert(&jahr, "2013");
    // The wrapper types FehlerNummer and Rueckgabecode choose the form, since both carry a plain
    // int.
    EXPECT_EQ(CheckFeldwert::create(nullptr, jahr, "2014", FehlerNummer{170})->process(nullptr, block, nullptr,
                                                                                        ergebnis),
              610001002);
    ASSERT_EQ(ergebnis.getFehler().size(), 1u);
    EXPECT_EQ(ergebnis.getFehler()[0].fehlerId, "170");
    EXPECT_EQ(ergebnis.getFehler()[0].text, "Text des Hosts");
}

}  // namespace
}  // namespace kivo::yel2
