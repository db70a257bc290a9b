#include "rules/engine/feld_schluessel.h"

#include <set>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace palvexrules_21_0 {
namespace {

const std::uint32_t UNGESETZT = FeldSchluessel::NICHT_GESETZT;

TEST(FeldSchluesselTest, ParsesAndWritesBack) {
    const struct {
        const char* text;
        const char* name;
        std::uint32_t erste, zweite, dritte;
        const char* geschrieben;
    } faelle[] = {
        {"Kz81", "Kz81", 1, 1, UNGESETZT, "Kz81/1.1"},
        {"Kz81/2.3@4", "Kz81", 2, 3, 4, "Kz81/2.3@4"},
        {"Kz81@4", "Kz81", 1, 1, 4, "Kz81/1.1@4"},
        {"Kz81.3", "Kz81", 1, 3, UNGESETZT, "Kz81/1.3"},
        {"Kz81/7", "Kz81", 7, 1, UNGESETZT, "Kz81/7.1"},
        {"Kz81/007.02", "Kz81", 7, 2, UNGESETZT, "Kz81/7.2"},
        {"a.b", "a.b", 1, 1, UNGESETZT, "a.b/1.1"},
        {"/A/B/1.2", "/A/B/1.2", 1, 1, UNGESETZT, nullptr},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text);
        if (fall.geschrieben == nullptr) {
            EXPECT_THROW(FeldSchluessel::parse(fall.text), std::runtime_error);
            continue;
        }
        const FeldSchluessel s = FeldSchluessel::parse(fall.text);
        EXPECT_EQ(s.getName(), fall.name);
        EXPECT_EQ(s.getErsteNummer(), fall.erste);
        EXPECT_EQ(s.getZweiteNummer(), fall.zweite);
        EXPECT_EQ(s.getDritteNummer(), fall.dritte);
        EXPECT_EQ(s.toString(), fall.geschrieben);
        EXPECT_EQ(FeldSchluessel::parse(s.toString()), s);
    }
}

TEST(FeldSchluesselTest, RefusesMalformedTextsWithTheirText) {
    const char* const faelle[] = {"", ".Kz81", "Kz81/", "Kz81@", "Kz81.", "Kz81@2/1", "Kz*81", "/", "@4"};
    for (const char* text : faelle) {
        try {
            FeldSchluessel::parse(text);
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "Ungueltige Feldschluesselbeschreibung: '" + std::string(text) + "'");
        }
    }
}

TEST(FeldSchluesselTest, ChecksTheName) {
    try {
        FeldSchluessel::parse("Kz8.1x");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Punkt vor Ziffer in Feldname");
    }
    try {
        FeldSchluessel("", 1, 1);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Leerer Feldname beim Erzeugen eines FeldSchluessel-Objektes oder beim Setzen des Feldnamens.");
    }
    EXPECT_THROW(FeldSchluessel("a.1", 1, 1, 2), std::runtime_error);
}

TEST(FeldSchluesselTest, WritesLargeNumbersInFull) {
    EXPECT_EQ(FeldSchluessel("A", 4294967295u, 2).toString(), "A/4294967295.2");
    EXPECT_EQ(FeldSchluessel("A", 0, 0, 0).toString(), "A/0.0@0");
}

TEST(FeldSchluesselTest, OrdersUnsetThirdNumberLast) {
    EXPECT_TRUE(FeldSchluessel("A", 1, 1, 5) < FeldSchluessel("A", 1, 1));
    EXPECT_TRUE(FeldSchluessel("A", 1, 1, 9) < FeldSchluessel("A", 1, 2, 0));
    EXPECT_FALSE(FeldSchluessel("A", 1, 2, 0) < FeldSchluessel("A", 1, 1, 9));
    EXPECT_TRUE(FeldSchluessel("A", 9, 9) < FeldSchluessel("AB", 1, 1));
    EXPECT_NE(FeldSchluessel("A", 1, 1, 1), FeldSchluessel("A", 1, 1, 2));
    const std::set<FeldSchluessel> menge{FeldSchluessel("A", 1, 1), FeldSchluessel("A", 1, 1)};
    EXPECT_EQ(menge.size(), 1u);
}

}  // namespace
}  // namespace palvexrules_21_0
