/*
 * Drives the generated rules of the 2014 return through a recording logger and compares the names
 * of the rules that ran, in order. The fixture wires rules, run state, results, mode and logger
 * into one context; a test then calls a field checker, the full run or the partial run with it and
 * reads the trace lines back. Since the context is given the addresses of mode and logger, a test
 * can still change either after construction. The logger collects across calls, so a case that
 * must start from nothing clears it first.
 */
#include "plugins/vat_advance_return/generated/tv_check_kivo_ustva_2014.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/vat_advance_return/generated/meta_kivo_ustva_2014.h"
#include "plugins/vat_advance_return/generated/r_kivo_ustva_2014.h"
#include "rules/engine/daten_impl.h"
#include "rules/engine/ergebnis_facade.h"
#include "rules/engine/exceptions.h"
#include "rules/engine/kontext/regel_kontext.h"
#include "rules/engine/run/laufzustand.h"
#include "rules/engine/testing/aufzeichnender_logger.h"
#include "rules/engine/validierungs_modus.h"
#include "rules/meta/meta_data_validierung_intern.h"

namespace kivo_ustva_2014 {
namespace {

// A rule phase over an empty payload, with trace on so that every rule that
// runs leaves its duration line under its log name.
class TVCheckTest : public ::testing::Test {
protected:
    // The context gets the addresses of ergebnis, modus and logger, so these members stay declared
    // above kontext: members are built in declaration order, whatever order this list has.
    TVCheckTest()
        : meta(*getMetaInstanz()),
          regeln(&meta),
          laufzustand(meta.getMetaDataValidierung()),
          kontext(&regeln, &laufzustand, &ergebnis, &modus, &logger, "", meta.getMetaDataValidierung()) {
        logger.traceAn = true;
        laufzustand.setDaten(&daten);
    }

    // The log names of the rules that ran, in order.
    std::vector<std::string> gelaufeneRegeln() const {
        std::vector<std::string> namen;
        for (const auto& zeile : logger.zeilen) {
            if (zeile.stufe == "trace") {
                // Everything before the first colon is the name. A line without a colon would be
                // kept whole, because find then returns npos.
                namen.push_back(zeile.text.substr(0, zeile.text.find(':')));
            }
        }
        return namen;
    }

    // A reference to the shared meta instance, so a change made through it would outlive the test.
    Meta_kivo_ustva_2014& meta;
    R_kivo_ustva_2014 regeln;
    palvexrules_21_0::DatenImpl daten;
    palvexrules_21_0::Laufzustand laufzustand;
    palvexrules_21_0::ErgebnisFacade ergebnis;
    palvexrules_21_0::ValidierungsModus modus;
    palvexrules_21_0::AufzeichnenderLogger logger;
    palvexrules_21_0::RegelKontext kontext;
    const std::vector<int> indices = {1, 1, 1, 1};
};

TEST_F(TVCheckTest, ErrorCheckerRunsTheRulesAttachedToTheField) {
    struct Fall {
        int feldNummer;
        std::vector<std::string> regeln;
    };
    const Fall faelle[] = {
        {59, {}},  // Kz36: its joint-entry rule belongs to Kz35
        {103, {"UStVA_Df_oder_Svz", "Steuernummer_Pflichtfeld_1"}},
        {52, {"UStVA_Laenge_Kz09", "UStVA_Kz09_Pflichtfeld"}},
        {106, {"Steuernummer_Pflichtfeld_0"}},
        {112, {}},
        {-1, {}},
    };
    for (const Fall& fall : faelle) {
        // The rows share one logger; without this the rules of field 103 would show up again under
        // field 52.
        logger.zeilen.clear();
        TVCheckFehler_kivo_ustva_2014 checker;
        checker.setRegeln(&regeln);
        checker.pruefeFeld(kontext, fall.feldNummer, indices);
        EXPECT_EQ(gelaufeneRegeln(), fall.regeln) << fall.feldNummer;
    }
}

TEST_F(TVCheckTest, TheErrorLimitEndsTheFieldsRulesAndTheFailedRuleLogsNoDuration) {
    // Over the empty payload the one-section rule fires: no section is given.
    modus.maxAnzahlWerteFehler = 1;
    TVCheckFehler_kivo_ustva_2014 checker;
    checker.setRegeln(&regeln);
    // The first finding already reaches the limit of 1, so the checker leaves by exception. The
    // finding is stored before that, as the next two assertions show.
    EXPECT_THROW(checker.pruefeFeld(kontext, 103, indices), palvexrules_21_0::MaximaleAnzahlFehlerErreichtException);
    ASSERT_EQ(ergebnis.getErgebnisse().size(), 1u);
    EXPECT_EQ(ergebnis.getErgebnisse()[0].getFehlerId(), "110085099");
    // Neither the failed rule nor Steuernummer_Pflichtfeld_1 after it leaves a duration.
    EXPECT_TRUE(gelaufeneRegeln().empty());
}

TEST_F(TVCheckTest, FullRunOverAPayloadWithoutItsRootRunsOnlyTheTopLevelRules) {
    // The top-level driver runs its rules with the index vector (0), which the log shows.
    const std::vector<std::string> obersteEbene = {
        "Erstellungsdatum_Pflichtfeld(0) ", "Name_Pflichtfeld(0) ", "Strasse_Pflichtfeld(0) ",
        "PLZ_Pflichtfeld(0) ",              "Ort_Pflichtfeld(0) ",  "UStVA_Df_oder_Svz(0) "};
    struct Fall {
        int regelart;
        std::vector<std::string> regeln;
    };
    const Fall faelle[] = {
        {palvexrules_21_0::FEHLER, obersteEbene},
        {palvexrules_21_0::ALLE, obersteEbene},
        {palvexrules_21_0::HINWEIS, {}},
    };
    for (const Fall& fall : faelle) {
        logger.zeilen.clear();
        modus.regelart = fall.regelart;
        // The mode goes in twice, through the context and as an argument. Both are the same
        // object, so the regelart set above reaches either.
        regeln.pruefeAlleRegeln(kontext, modus);
        EXPECT_EQ(gelaufeneRegeln(), fall.regeln) << fall.regelart;
    }
}

TEST_F(TVCheckTest, PartialRunHandsTheNamedFieldsToTheCheckerInNameOrderUntilAnUnknownName) {
    using palvexrules_21_0::IdentifierImpl;
    // std::map sorts by name: Erstellungsdatum, Jahr_1, Unbekannt, although Unbekannt is inserted
    // before Jahr_1. Two fields are therefore checked before the unknown name throws.
    std::map<std::string, IdentifierImpl> muster;
    muster.emplace("Erstellungsdatum", IdentifierImpl("Erstellungsdatum", {1, 1}, -2));
    muster.emplace("Unbekannt", IdentifierImpl("Unbekannt", {1, 1}, -2));
    muster.emplace("Jahr_1", IdentifierImpl("Jahr_1", indices, -2));
    EXPECT_THROW(regeln.pruefeTeilRegeln(kontext, modus, muster),
                 palvexrules_21_0::FeldInRegelMengeNichtDefiniertException);
    EXPECT_EQ(gelaufeneRegeln(), (std::vector<std::string>{"Erstellungsdatum_Pflichtfeld", "Df_Jahr_Pflichtfeld"}));

    logger.zeilen.clear();
    regeln.pruefeTeilRegeln(kontext, modus, {});
    EXPECT_TRUE(logger.zeilen.empty());
}

TEST_F(TVCheckTest, HintCheckerRunsNothingAndTheAllRulesCheckerRunsTheErrorRules) {
    TVCheckHinweis_kivo_ustva_2014 hinweise;
    hinweise.setRegeln(&regeln);
    hinweise.pruefeFeld(kontext, 52, indices);
    // This also shows that the logger is still empty for the second checker, so no clear is needed
    // before it.
    EXPECT_TRUE(logger.zeilen.empty());

    TVCheckAlle_kivo_ustva_2014 alle;
    alle.setRegeln(&regeln);
    alle.pruefeFeld(kontext, 52, indices);
    EXPECT_EQ(gelaufeneRegeln(), (std::vector<std::string>{"UStVA_Laenge_Kz09", "UStVA_Kz09_Pflichtfeld"}));
}

}  // namespace
}  // namespace kivo_ustva_2014
