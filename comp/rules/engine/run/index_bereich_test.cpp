#include "rules/engine/run/index_bereich.h"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

namespace palvexrules_21_0 {
namespace {

using Kombinationen = std::vector<std::vector<int>>;

Kombinationen alle(const IndexBereich& bereich) {
    Kombinationen ergebnis;
    for (IndexIteratorZustand zustand = bereich.beginne(); zustand.isGueltig();) {
        ergebnis.push_back(zustand.naechsteKombination());
    }
    return ergebnis;
}

TEST(IndexBereich, WalksCombinationsLastLevelFastest) {
    struct Fall {
        std::vector<int> von, bis;
        Kombinationen erwartet;
    };
    const Fall faelle[] = {
        {{-2, 1, 1}, {-2, 1, 2}, {{-2, 1, 1}, {-2, 1, 2}}},
        {{1, 1}, {2, 2}, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
        {{-2, 1, 1, 1, 1}, {-2, 1, 1, 1, 1}, {{-2, 1, 1, 1, 1}}},
        {{3}, {1}, {{3}}},  // lower bound above the upper one: only the lower bound
        {{}, {}, {{}}},     // no levels: one empty combination, then the walk ends
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(alle(IndexBereich(fall.von, fall.bis)), fall.erwartet);
    }
}

TEST(IndexBereich, IsExhaustedAfterTheLastCombination) {
    IndexIteratorZustand zustand = IndexBereich({1, 1}, {1, 2}).beginne();
    zustand.naechsteKombination();
    EXPECT_TRUE(zustand.isGueltig());
    zustand.naechsteKombination();
    EXPECT_FALSE(zustand.isGueltig());
}

TEST(IndexBereich, ParsesRangeTexts) {
    const auto bereich = IndexBereich::parse({"-2", "1-3", "2"});
    EXPECT_EQ(bereich->getUntergrenzen(), (std::vector<int>{-2, 1, 2}));
    EXPECT_EQ(bereich->getObergrenzen(), (std::vector<int>{-2, 3, 2}));
    EXPECT_THROW(IndexBereich::parse({"1", "-2"}), boost::bad_lexical_cast);
    EXPECT_THROW(IndexBereich::parse({"e"}), boost::bad_lexical_cast);
    EXPECT_THROW(IndexBereich::parse({""}), boost::bad_lexical_cast);
}

TEST(IndexBereich, ResolvesTokensAgainstTheCombination) {
    const auto bereich = IndexBereich::parseMitKombination({"e", "z", "4"}, {-2, 7, 9});
    EXPECT_EQ(bereich->getUntergrenzen(), (std::vector<int>{-2, 7, 4}));
    EXPECT_EQ(bereich->getObergrenzen(), (std::vector<int>{-2, 7, 4}));
    EXPECT_EQ(IndexBereich::parseMitKombination({"1", "-2"}, {1, 1})->getObergrenzen(), (std::vector<int>{1, -2}));
    // A token beyond the combination has no value to take.
    EXPECT_THROW(IndexBereich::parseMitKombination({"1", "e"}, {1}), std::runtime_error);
}

// A template answers, from what it read once, whether resolving it against a
// combination throws; for each case that answer must match what resolving does.
TEST(IndexBereich, ATemplateKnowsWhetherItResolves) {
    const struct {
        std::vector<std::string> texte;
        std::vector<int> kombination;
        bool aufloesbar;
    } faelle[] = {
        {{"-2", "1", "1-3"}, {}, true},  {{"-2", "e", "1"}, {-2}, false}, {{"-2", "e", "1"}, {-2, 4}, true},
        {{"e", "1", "z"}, {-2, 4}, false}, {{"e", "1", "z"}, {-2, 4, 6}, true}, {{"-2", "x", "1"}, {-2, 1, 1}, false},
        {{"-2", "1", ""}, {-2, 1, 1}, false},
    };
    for (const auto& fall : faelle) {
        const IndexBereichVorlage vorlage(fall.texte);
        EXPECT_EQ(vorlage.istAufloesbar(fall.kombination), fall.aufloesbar) << fall.texte[1] << fall.texte[2];
        bool wirft = false;
        try {
            vorlage.mitKombination(fall.kombination);
        } catch (const std::exception&) {
            wirft = true;
        }
        EXPECT_EQ(wirft, !fall.aufloesbar) << fall.texte[1] << fall.texte[2];
    }
}

// Range texts as the rules' tables write them, and odd ones: each level
// reads as the general reading (split at "-", first and last part as
// numbers) gives, or the template does not resolve.
TEST(IndexBereich, RangeTextsReadAsTheirFirstAndLastPart) {
    const struct {
        const char* text;
        bool lesbar;
        int von;
        int bis;
    } faelle[] = {
        {"7", true, 7, 7},           {"1-12", true, 1, 12},         {"007", true, 7, 7},
        {"123456789", true, 123456789, 123456789},                 {"1234567890", true, 1234567890, 1234567890},
        {"2147483647", true, 2147483647, 2147483647},             {"2147483648", false, 0, 0},
        {"1-2-3", true, 1, 3},       {"+4", true, 4, 4},            {"3-+5", true, 3, 5},
        {"5-", false, 0, 0},         {"-5", false, 0, 0},           {"1--3", true, 1, 3},
        {"1 -3", false, 0, 0},       {"x", false, 0, 0},            {"12-999999999", true, 12, 999999999},
    };
    for (const auto& fall : faelle) {
        const IndexBereichVorlage vorlage({fall.text});
        EXPECT_EQ(vorlage.istAufloesbar({}), fall.lesbar) << fall.text;
        if (!fall.lesbar) continue;
        const auto bereich = vorlage.mitKombination({});
        EXPECT_EQ(bereich->getUntergrenzen(), (std::vector<int>{fall.von})) << fall.text;
        EXPECT_EQ(bereich->getObergrenzen(), (std::vector<int>{fall.bis})) << fall.text;
    }
}

TEST(IndexBereich, FixesAndNarrowsLevels) {
    IndexBereich bereich({1, 1}, {5, 5});
    EXPECT_TRUE(bereich.fixiere(0, 0));
    EXPECT_EQ(bereich.getObergrenze(0), 5);
    EXPECT_FALSE(bereich.fixiere(0, 6));
    EXPECT_TRUE(bereich.fixiere(0, 3));
    EXPECT_EQ(bereich.getUntergrenze(0), 3);
    EXPECT_FALSE(bereich.begrenze(0, 1));  // fixed
    EXPECT_FALSE(bereich.begrenze(1, 5));  // not below the upper bound
    EXPECT_TRUE(bereich.begrenze(1, 0));
    EXPECT_EQ(bereich.getObergrenze(1), 1);  // never below the lower bound
    EXPECT_FALSE(bereich.begrenze(7, 1));    // no such level

    IndexBereich mehrere({1, 1, 1}, {2, 2, 2});
    EXPECT_FALSE(mehrere.fixiereAlle({2, 9, 1}));
    EXPECT_EQ(mehrere.getUntergrenzen(), (std::vector<int>{2, 1, 1}));  // fixed before the failure stays
}

}  // namespace
}  // namespace palvexrules_21_0
