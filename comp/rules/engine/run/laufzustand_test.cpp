/*
 * Exercises the run state from outside, with a fake in place of the meta data. Each test builds
 * its own Laufzustand, fills it as the formal pass would and then puts the rule phase's queries to
 * it, so no test relies on another. The tests that need a field's path give it to the fake first.
 * The row queries share one convention: the combination starts with the USB, followed by the
 * indices before the row, and the row itself is the last index.
 */
#include "rules/engine/run/laufzustand.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "rules/engine/testing/meta_data_validierung_fake.h"

namespace palvexrules_21_0 {
namespace {

// The two occurrences differ only in the row, 3 and then 5, so the combination {-2, 1} must answer
// the larger one. A combination that was never registered answers 0.
TEST(Laufzustand, RegistersRowsLevelsAndContainers) {
    MetaDataValidierungFake meta;
    meta.fuegeFeldHinzu("Kz81", "/Anmeldungssteuern/Kz81");
    Laufzustand zustand(&meta);
    zustand.registriereFeld(IdentifierImpl("Kz81", 1, 3, -2));
    zustand.registriereFeld(IdentifierImpl("Kz81", 1, 5, -2));

    EXPECT_EQ(zustand.getZeilenAnzahl("Kz81", {-2, 1}), 5);
    EXPECT_EQ(zustand.getZeilenAnzahl("Kz81", {-2, 2}), 0);
    EXPECT_EQ(zustand.getMaxLetzterIndex(), 5);
    // The row is no level of its own: position 1 sees the leading index 1 of both occurrences, not
    // 3 or 5.
    EXPECT_EQ(zustand.getMaxIndex(1), 1);
    EXPECT_EQ(zustand.getMaxIndex(2), 1);  // no such level
    EXPECT_EQ(zustand.getMaxIndex(0), 0);  // -2 stays below the initial 0
    EXPECT_TRUE(zustand.hatContainer("Anmeldungssteuern"));
    EXPECT_FALSE(zustand.hatContainer("Anlage"));
    // Both occurrences lead with index 1, and sheet numbers are kept as a set, so they count as
    // one sheet.
    EXPECT_EQ(zustand.getAnzahlBlaetter("Anmeldungssteuern", -2), 1);
    EXPECT_EQ(zustand.getAnzahlUsb(), 0);  // no field with USB seen
}

TEST(Laufzustand, KeepsTheFirstValuesAndAnswersEmptyForTheRest) {
    MetaDataValidierungFake meta;
    meta.fuegeFeldHinzu("Kz81", "/Anmeldungssteuern/Kz81");
    Laufzustand zustand(&meta);
    const IdentifierImpl kz81("Kz81", 1, 1, -2);
    zustand.addWert(kz81, "100", "100i");
    zustand.addWert(kz81, "200", "200i");
    EXPECT_EQ(zustand.getWertEingabe(kz81), "100");
    EXPECT_EQ(zustand.getWertIntern(kz81), "100i");

    const IdentifierImpl fehlerhaft("/Anmeldungssteuern/Kz81", 1, 2, -2);
    zustand.addFormalFehler(fehlerhaft);
    // addFormalFehler fills only the raw set, while hatFormalFehler asks the finished one, so this
    // step has to come between them. The failure goes in under its path and is found under the
    // plain name.
    zustand.bildeFormalFehlerMenge();
    EXPECT_TRUE(zustand.hatFormalFehler(IdentifierImpl("Kz81", 1, 2, -2)));  // in unique-name form
    EXPECT_EQ(zustand.getWertEingabe(IdentifierImpl("Kz81", 1, 2, -2)), "");
    EXPECT_EQ(zustand.getApplikationsbedingung("fehlt"), nullptr);
}

// Values are found by hash: each one only under an occurrence equal to its
// own, never under one that differs in a single part.
TEST(Laufzustand, FindsAValueOnlyUnderItsOwnOccurrence) {
    MetaDataValidierungFake meta;
    Laufzustand zustand(&meta);
    const IdentifierImpl gespeichert("Kz81", std::vector<int>{1, 2, 3}, 4);
    zustand.addWert(IdentifierImpl(gespeichert), "7", "7i");
    // The constructor without a separate USB takes it from the front of the list: {4, 1, 2, 3} is
    // USB 4 with the indices 1, 2, 3, hence equal to the stored occurrence.
    EXPECT_EQ(zustand.getWertIntern(IdentifierImpl("Kz81", std::vector<int>{4, 1, 2, 3}, false)), "7i");
    // Each entry changes one thing: the name, the USB, or the order or number of the indices. The
    // last one holds the same numbers as the match above, but with 4 as an index instead of the
    // USB.
    const IdentifierImpl andere[] = {
        IdentifierImpl("Kz83", std::vector<int>{1, 2, 3}, 4),     IdentifierImpl("Kz8", std::vector<int>{1, 2, 3}, 4),
        IdentifierImpl("Kz81", std::vector<int>{1, 2, 3}, -2),    IdentifierImpl("Kz81", std::vector<int>{1, 3, 2}, 4),
        IdentifierImpl("Kz81", std::vector<int>{1, 2, 3, 0}, 4),  IdentifierImpl("Kz81", std::vector<int>{1, 2}, 4),
        IdentifierImpl("Kz81", std::vector<int>{4, 1, 2, 3}, -2),
    };
    for (const IdentifierImpl& feld : andere) {
        EXPECT_FALSE(zustand.hatWert(feld)) << feld.getName() << "@" << feld.getUsb();
        // Storing each variant after its check means later variants are also tested against the
        // earlier ones. The first value plus seven variants gives the size 8 below.
        zustand.addWert(feld, "anders", "anders");
    }
    EXPECT_EQ(zustand.getWertEingabe(gespeichert), "7");
    EXPECT_EQ(zustand.getWerte().size(), 8u);
}

// Lookups skip names under which nothing was stored; every stored name, of
// any length or byte, must still be found, and only under its own occurrence.
TEST(Laufzustand, FindsEveryStoredNameAndNoOther) {
    MetaDataValidierungFake meta;
    Laufzustand zustand(&meta);
    // The empty and the one-character name reach the branches of the sieve that have no last or no
    // second-last character. The literal with \xDF is split because the e would otherwise be read
    // as a further hex digit.
    const std::vector<std::string> gespeichert = {"", "K", "Kz81", "Kz86", "Name_2", "Stra\xDF" "e",
                                                  std::string(40, 'x'), "AnschriftenZusatz_1"};
    for (const std::string& name : gespeichert) {
        zustand.addWert(IdentifierImpl(name, std::vector<int>{1, 1}, -2), name + "!", name + "?");
    }
    for (const std::string& name : gespeichert) {
        const IdentifierImpl feld(name, std::vector<int>{1, 1}, -2);
        EXPECT_TRUE(zustand.hatWert(feld)) << name;
        EXPECT_EQ(zustand.getWertEingabe(feld), name + "!") << name;
        EXPECT_EQ(zustand.getWertIntern(feld), name + "?") << name;
        // The name's mark is set here, so the sieve lets the question through and only the map can
        // refuse the other row.
        EXPECT_FALSE(zustand.hatWert(IdentifierImpl(name, std::vector<int>{1, 2}, -2))) << name;
    }
    // The sieve has 256 places, so some of these names share a mark with a stored one. "Kz195"
    // gives 5 * 131 + 53 * 31 + 57 = 2355, which is 51 modulo 256, and "Kz81" gives 2099, also 51.
    // Such names must still be refused by the map.
    for (int nummer = 0; nummer < 1000; ++nummer) {
        const IdentifierImpl feld("Kz" + std::to_string(nummer), std::vector<int>{1, 1}, -2);
        EXPECT_EQ(zustand.hatWert(feld), nummer == 81 || nummer == 86) << nummer;
        EXPECT_EQ(zustand.findeWert(feld) != nullptr, nummer == 81 || nummer == 86) << nummer;
    }
}

// The values of a formal pass register their rows only when first asked for:
// the registers then answer as if each occurrence had been registered at
// once, whatever the order, the containers and the repeats.
TEST(Laufzustand, ValuesOfTheFormalPassRegisterLikeRegisteredFields) {
    MetaDataValidierungFake meta;
    meta.fuegeFeldHinzu("Kz81", "/Anmeldungssteuern/Kz81");
    meta.fuegeFeldHinzu("Kz86", "/Anmeldungssteuern/Kz86");
    // The list has a row that falls back from 7 to 5, a second combination, another USB and field,
    // and an exact repeat, so shortcuts for occurrences in key order cannot hide a wrong result.
    const std::vector<IdentifierImpl> felder = {
        IdentifierImpl("Kz81", std::vector<int>{1, 1, 3}, -2), IdentifierImpl("Kz81", std::vector<int>{1, 1, 7}, -2),
        IdentifierImpl("Kz81", std::vector<int>{1, 2, 2}, -2), IdentifierImpl("Kz81", std::vector<int>{1, 1, 5}, -2),
        IdentifierImpl("Kz86", std::vector<int>{2, 1, 4}, 3),  IdentifierImpl("Kz81", std::vector<int>{1, 1, 7}, -2),
    };
    Laufzustand sofort(&meta);
    Laufzustand spaeter(&meta);
    for (const IdentifierImpl& feld : felder) {
        sofort.registriereFeld(feld, false, "Anmeldungssteuern");
        spaeter.addGeprueftenWert(IdentifierImpl(feld), "1", "1i", false, "Anmeldungssteuern");
    }
    const std::vector<std::pair<std::string, std::vector<int>>> fragen = {
        {"Kz81", {-2, 1, 1}}, {"Kz81", {-2, 1, 2}}, {"Kz81", {-2, 2, 1}}, {"Kz86", {3, 2, 1}}, {"Kz86", {-2, 2, 1}},
        {"Kz99", {-2, 1, 1}}};
    // The first of these queries makes the second state catch up on its open rows. "Kz99" was
    // never registered, and {-2, 2, 1} has no "Kz81" row.
    for (const auto& [name, kombination] : fragen) {
        EXPECT_EQ(spaeter.getZeilenAnzahl(name, kombination), sofort.getZeilenAnzahl(name, kombination)) << name;
    }
    EXPECT_EQ(spaeter.getZeilenAnzahl("Kz81", {-2, 1, 1}), 7);
    // Three indices make two levels and a row, so the positions cover the USB, both levels and one
    // place beyond them.
    for (std::size_t position = 0; position < 4; ++position) {
        EXPECT_EQ(spaeter.getMaxIndex(position), sofort.getMaxIndex(position)) << position;
    }
    EXPECT_EQ(spaeter.getMaxLetzterIndex(), 7);
    EXPECT_EQ(spaeter.getAnzahlBlaetter("Anmeldungssteuern", -2), 1);
    EXPECT_EQ(spaeter.getAnzahlBlaetter("Anmeldungssteuern", 3), 1);
    // Six occurrences went in, but the repeated one keeps its first pair and adds nothing.
    EXPECT_EQ(spaeter.getWerte().size(), 5u);
}

TEST(Laufzustand, OpenUsbNeedsAFieldGivenWithUsbZero) {
    MetaDataValidierungFake meta;
    Laufzustand zustand(&meta);
    EXPECT_TRUE(zustand.usbOffenErlaubt("Kz81", false));
    EXPECT_FALSE(zustand.usbOffenErlaubt("Kz81", true));
    // Sets the mark for this one field name only; the state-wide flag of the overload without a
    // name stays false.
    zustand.setAlleUsbRelevant("Kz81");
    EXPECT_TRUE(zustand.usbOffenErlaubt("Kz81", true));
}

}  // namespace
}  // namespace palvexrules_21_0
