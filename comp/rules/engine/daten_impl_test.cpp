/*
 * Checks DatenImpl through its public calls: values go in with setWert and come back through
 * getWert or an iterator. Most tests compare the whole content as a list of texts, which fixes
 * both the values and their order. The later tests cover what the keys and value views depend on:
 * pools that survive moves and growth, copies with pools of their own, and blocks that pass from
 * dead stores to new ones. Each test builds its own stores, but blocks kept by a thread can
 * outlive a single store.
 */
#include "rules/engine/daten_impl.h"

#include <cstddef>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "rules/engine/testing/identifier_mit_kontext.h"

namespace palvexrules_21_0 {
namespace {

TEST(DatenImplTest, FirstValueWins) {
    DatenImpl daten;
    // The two middle numbers form the index list {1, 1}; the last is the USB.
    const IdentifierImpl kz81("Kz81", 1, 1, -2);
    daten.setWert(&kz81, "100");
    daten.setWert(&kz81, "200");
    EXPECT_EQ(daten.getWert(&kz81), "100");
    // A missing field reads as an empty string, so getWert alone can't tell it from a stored empty
    // value. The temporary identifier lives until the end of the full expression, long enough for
    // the call.
    EXPECT_EQ(daten.getWert(std::make_unique<IdentifierImpl>("Kz83", 1, 1, -2).get()), "");
    // Another context text addresses the same value.
    EXPECT_EQ(daten.getWert(std::make_unique<IdentifierMitKontext>().get()), "100");
}

TEST(DatenImplTest, KeyTextsNameFirstAndLastIndex) {
    DatenImpl daten;
    // The text isn't unique: {1, 3} and {1, 2, 3} both give "Kz81/1.3", as middle indices are left
    // out. USB 0 is written like any other; only -2 is omitted.
    const struct {
        IdentifierImpl id;
        const char* text;
    } faelle[] = {
        {IdentifierImpl("Kz81", {1, 3}, -2), "Kz81/1.3"},
        {IdentifierImpl("Kz81", {1, 3}, 2), "Kz81/1.3@2"},
        {IdentifierImpl("Kz81", {5}, -2), "Kz81/5.1"},
        {IdentifierImpl("Kz81", {1, 2, 3}, -2), "Kz81/1.3"},
        {IdentifierImpl("Kz81", {1, 2}, 0), "Kz81/1.2@0"},
    };
    for (const auto& fall : faelle) {
        // The text is built from the identifier alone, so the store can stay empty here.
        EXPECT_EQ(daten.getZusatzdatenWert(&fall.id), fall.text);
    }
}

TEST(DatenImplTest, IteratesInIdentifierOrder) {
    DatenImpl daten;
    const IdentifierImpl b("B", 1, 1, -2);
    const IdentifierImpl a2("A", 1, 2, -2);
    const IdentifierImpl a1("A", 1, 1, -2);
    daten.setWert(&b, "b");
    daten.setWert(&a2, "a2");
    // Takes the searching paths: place {1, 1} is already pooled from b but is no longer the last
    // one used, and within "A" the key belongs before a2.
    daten.setWert(&a1, "a1");

    std::vector<std::string> werte;
    // createIterator hands over a raw pointer that the caller must delete. It is made after the
    // last setWert, since changes to the store end its validity.
    const std::unique_ptr<IDatenIterator> iterator(daten.createIterator());
    for (; iterator->isGueltig(); iterator->weiter()) {
        werte.push_back(iterator->getIdentifier().getName() + "=" + iterator->getWert());
    }
    EXPECT_EQ(werte, (std::vector<std::string>{"A=a1", "A=a2", "B=b"}));
    // The loop left the iterator past the last field, where reading throws instead of touching a
    // stale position.
    EXPECT_THROW(iterator->getIdentifier(), std::runtime_error);
}

// Lists every field as "key text=value" in iteration order. Fields that differ only in middle
// indices get the same key text, so tests that use such fields need distinct values to tell them
// apart.
std::vector<std::string> alleFelder(DatenImpl& daten) {
    std::vector<std::string> felder;
    const std::unique_ptr<IDatenIterator> iterator(daten.createIterator());
    for (; iterator->isGueltig(); iterator->weiter()) {
        felder.push_back(daten.getZusatzdatenWert(&iterator->getIdentifier()) + "=" + iterator->getWert());
    }
    return felder;
}

TEST(DatenImplTest, OrdersByNameThenUsbThenIndicesShorterListFirst) {
    // Set in an order unlike the expected one; names and index lists repeat.
    const IdentifierImpl gesetzt[] = {
        IdentifierImpl("Kz81", {2, 1}, 1),    IdentifierImpl("Kz81", {1, 1, 1}, 1), IdentifierImpl("Kz81", {1, 1}, 1),
        IdentifierImpl("Kz81", {1, 1}, -2),   IdentifierImpl("Kz8", {3, 1}, -2),    IdentifierImpl("Kz81", {1, 2}, 1),
    };
    DatenImpl daten;
    for (const IdentifierImpl& id : gesetzt) {
        // The value is the position in the array, so the expected list shows which identifier
        // landed where.
        daten.setWert(&id, std::to_string(&id - gesetzt));
    }
    // "Kz8" precedes "Kz81" as its prefix, and USB -2 precedes 1 before any index counts. Both
    // "Kz81/1.1@1" entries are told apart by value: 2 is {1, 1}, 1 is the longer {1, 1, 1}.
    const std::vector<std::string> erwartet{"Kz8/3.1=4",   "Kz81/1.1=3",   "Kz81/1.1@1=2",
                                            "Kz81/1.1@1=1", "Kz81/1.2@1=5", "Kz81/2.1@1=0"};
    EXPECT_EQ(alleFelder(daten), erwartet);
}

// Values set in the orders a payload can have, checked against a map of
// identifiers that keeps each first value: ascending rows (the common
// case), rows backwards, places revisited out of turn, repeats.
TEST(DatenImplTest, AnySettingOrderGivesTheOrderAndFirstValuesOfAnIdentifierMap) {
    std::vector<IdentifierImpl> zeilen;
    for (int zeile = 1; zeile <= 12; ++zeile) {
        for (const char* name : {"A/Kz81", "A/Kz86", "A/Bez"}) {
            // Every third row has USB 2, so even the ascending case steps back: row 4 with USB -2
            // sorts before row 3 with USB 2 and has to be searched for. The three names of a row
            // share one place.
            zeilen.emplace_back(name, std::vector<int>{1, zeile}, zeile % 3 == 0 ? 2 : -2);
        }
    }
    std::vector<IdentifierImpl> rueckwaerts(zeilen.rbegin(), zeilen.rend());
    std::vector<IdentifierImpl> durcheinander;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        // 7 and the 36 identifiers have no common factor, so each is taken exactly once: 0, 7, 14,
        // 21, 28, 35, 6 and so on. A count divisible by 7 would leave some out.
        durcheinander.push_back(zeilen[(i * 7) % zeilen.size()]);
    }
    std::vector<IdentifierImpl> wiederholt = zeilen;
    // The second half brings only known keys, at positions 36 to 71; the values 0 to 35 must stay.
    wiederholt.insert(wiederholt.end(), durcheinander.begin(), durcheinander.end());
    std::vector<IdentifierImpl> lueckenGefuellt;
    for (std::size_t i = 0; i < zeilen.size(); i += 2) {
        lueckenGefuellt.push_back(zeilen[i]);
    }
    // The odd positions fall between keys already stored: "A/Kz81" has rows 1, 3, 5 and so on from
    // the first pass and now gets 2, 4, 6.
    for (std::size_t i = 1; i < zeilen.size(); i += 2) {
        lueckenGefuellt.push_back(zeilen[i]);
    }
    // {1, 2, 1} sorts directly after {1, 2}, and {1} before every other place. Both have the key
    // text "A/Kz81/1.1", as does {1, 1}, so only their values distinguish them.
    lueckenGefuellt.emplace_back("A/Kz81", std::vector<int>{1, 2, 1}, -2);
    lueckenGefuellt.emplace_back("A/Kz81", std::vector<int>{1}, -2);

    const struct {
        const char* reihenfolge;
        const std::vector<IdentifierImpl>& ids;
    } faelle[] = {{"ascending", zeilen},
                  {"backwards", rueckwaerts},
                  {"scrambled", durcheinander},
                  {"repeated", wiederholt},
                  {"gaps filled later", lueckenGefuellt}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.reihenfolge);
        DatenImpl daten;
        std::map<IdentifierImpl, std::string> erwartet;
        for (std::size_t i = 0; i < fall.ids.size(); ++i) {
            daten.setWert(&fall.ids[i], std::to_string(i));
            // emplace leaves an existing entry alone, the same first-value rule as setWert.
            erwartet.emplace(fall.ids[i], std::to_string(i));
        }
        std::vector<std::string> erwarteteFelder;
        for (const auto& eintrag : erwartet) {
            erwarteteFelder.push_back(daten.getZusatzdatenWert(&eintrag.first) + "=" + eintrag.second);
            // Lookups compare stored keys with a foreign identifier, while setting compares pooled
            // keys by pointer first; both orders have to agree for this to find the value.
            EXPECT_EQ(daten.getWert(&eintrag.first), eintrag.second);
        }
        EXPECT_EQ(alleFelder(daten), erwarteteFelder);
    }
}

TEST(DatenImplTest, CopyKeepsEveryValueAfterTheOriginalIsGone) {
    auto original = std::make_unique<DatenImpl>();
    const IdentifierImpl a("A", 1, 1, -2);
    const IdentifierImpl b("B", 1, 2, 3);
    original->setWert(&a, "a");
    original->setWert(&b, "b");
    DatenImpl kopie(*original);
    DatenImpl zugewiesen;
    zugewiesen = *original;
    // Releases the original's pools and texts; a key or view still pointing into them would now
    // dangle.
    original.reset();

    for (DatenImpl* daten : {&kopie, &zugewiesen}) {
        EXPECT_EQ(alleFelder(*daten), (std::vector<std::string>{"A/1.1=a", "B/1.2@3=b"}));
        const std::unique_ptr<IDatenIterator> erstes(daten->createIterator());
        // The clone belongs to the caller and carries its own name and indices, so it works as a
        // lookup key without the store.
        const std::unique_ptr<IIdentifier> klon(erstes->getIdentifier().clone());
        EXPECT_EQ(daten->getWert(klon.get()), "a");
    }
}

TEST(DatenImplTest, CopyIsIndependentOfItsOriginal) {
    DatenImpl original;
    const IdentifierImpl a("A", 1, 1, -2);
    const IdentifierImpl b("B", 1, 1, -2);
    const IdentifierImpl c("C", 1, 1, -2);
    original.setWert(&a, "a");
    DatenImpl kopie(original);
    original.setWert(&b, "b");
    kopie.setWert(&c, "c");
    // The copy already holds "a" for this key, so "anders" is dropped.
    kopie.setWert(&a, "anders");

    EXPECT_EQ(alleFelder(original), (std::vector<std::string>{"A/1.1=a", "B/1.1=b"}));
    EXPECT_EQ(alleFelder(kopie), (std::vector<std::string>{"A/1.1=a", "C/1.1=c"}));
}

TEST(DatenImplTest, MoveKeepsTheIdentifiersHandedOut) {
    DatenImpl original;
    const IdentifierImpl a("A", {1, 2}, 3);
    const IdentifierImpl b("B", 1, 1, -2);
    original.setWert(&a, "a");
    original.setWert(&b, "b");
    const std::unique_ptr<IDatenIterator> iterator(original.createIterator());
    // Refers to the key inside the map node, not to a copy, so it depends on that node staying
    // where it is.
    const IIdentifier& erstes = iterator->getIdentifier();

    DatenImpl verschoben(std::move(original));
    DatenImpl zugewiesen;
    // Gives the target content of its own, which the move assignment has to release: "alt" must
    // not show up afterwards.
    zugewiesen.setWert(&b, "alt");
    zugewiesen = std::move(verschoben);

    EXPECT_EQ(erstes.getName(), "A");
    EXPECT_EQ(erstes.getIndices(), (std::vector<int>{1, 2}));
    EXPECT_EQ(erstes.getUsb(), 3);
    EXPECT_EQ(zugewiesen.getWert(&erstes), "a");
    EXPECT_EQ(alleFelder(zugewiesen), (std::vector<std::string>{"A/1.2@3=a", "B/1.1=b"}));
    // A store moved from is empty and can be filled again.
    EXPECT_TRUE(alleFelder(original).empty());
    // The move left no content behind, so this call makes a new one.
    original.setWert(&b, "neu");
    EXPECT_EQ(alleFelder(original), (std::vector<std::string>{"B/1.1=neu"}));
}

TEST(DatenImplTest, IdentifiersStayValidWhileMoreValuesAreSet) {
    DatenImpl daten;
    const IdentifierImpl erstesFeld("Kz81", 1, 1, -2);
    daten.setWert(&erstesFeld, "100");
    const std::unique_ptr<IDatenIterator> iterator(daten.createIterator());
    // Only this reference is used after the store grows; the iterator itself isn't valid any more
    // once values are added.
    const IIdentifier& erstes = iterator->getIdentifier();
    for (int zeile = 2; zeile < 5000; ++zeile) {
        const IdentifierImpl weiteres("Kz81", 1, zeile, -2);
        daten.setWert(&weiteres, std::to_string(zeile));
    }
    EXPECT_EQ(daten.getZusatzdatenWert(&erstes), "Kz81/1.1");
    EXPECT_EQ(daten.getWert(&erstes), "100");
    // The first field plus rows 2 to 4999.
    EXPECT_EQ(daten.getWerte().size(), 4999u);
}

TEST(DatenImplTest, KeepsValuesOfAnyLengthByteForByte) {
    // The empty text takes no memory. The short ones and the 300 bytes share the first 1024-byte
    // block; the 100,000 bytes get a block of their own, after which "Ende" continues in the
    // first. The explicit length 3 keeps the text from ending at its zero byte.
    const std::string werte[] = {
        "",
        "1",
        "Beispiel GmbH",
        "Beispiel Elektro GmbH & Co. KG",
        std::string(300, 'x'),
        std::string("a\0b", 3),
        std::string(100 * 1000, '\xE4'),
        "Ende",
    };
    DatenImpl daten;
    int zeile = 0;
    for (const std::string& wert : werte) {
        // Ascending rows make the iteration order equal the array order, which the final
        // comparison needs.
        const IdentifierImpl id("Feld", 1, ++zeile, -2);
        daten.setWert(&id, wert);
    }
    std::vector<std::string> gelesen;
    const std::unique_ptr<IDatenIterator> iterator(daten.createIterator());
    for (; iterator->isGueltig(); iterator->weiter()) {
        gelesen.push_back(iterator->getWert());
    }
    EXPECT_EQ(gelesen, std::vector<std::string>(std::begin(werte), std::end(werte)));
}

// A store of many fields, each value naming its own field.
std::unique_ptr<DatenImpl> grosserSpeicher(const std::string& art, int felder) {
    auto daten = std::make_unique<DatenImpl>();
    for (int zeile = 1; zeile <= felder; ++zeile) {
        const IdentifierImpl id("Zeilen/" + art, 1, zeile, -2);
        daten->setWert(&id, art + std::to_string(zeile));
    }
    return daten;
}

bool haeltAlleWerte(DatenImpl& daten, const std::string& art, int felder) {
    for (int zeile = 1; zeile <= felder; ++zeile) {
        const IdentifierImpl id("Zeilen/" + art, 1, zeile, -2);
        if (daten.getWert(&id) != art + std::to_string(zeile)) {
            return false;
        }
    }
    // The count also rules out additional fields, which the lookups alone wouldn't notice.
    return daten.getWerte().size() == static_cast<std::size_t>(felder);
}

// The memory of a dead store serves the next stores of its thread: those
// keep their own values, also while stores die on other threads, and a
// store may die on another thread than the one that filled it.
TEST(DatenImplTest, StoresReusingTheMemoryOfDeadOnesKeepTheirValues) {
    const int felder = 20000;  // more memory than a thread keeps
    std::unique_ptr<DatenImpl> vomHauptthread = grosserSpeicher("H", felder);
    std::vector<std::thread> threads;
    // char rather than bool: vector<bool> packs its elements into shared bytes, so threads writing
    // neighbouring ones would race.
    std::vector<char> richtig(4, 0);
    for (int nummer = 0; nummer < 4; ++nummer) {
        // nummer is copied because the loop changes it while the thread runs; the rest is captured
        // by reference and outlives the joins.
        threads.emplace_back([&, nummer] {
            const std::string art(1, static_cast<char>('A' + nummer));
            bool alle = true;
            std::unique_ptr<DatenImpl> vorige = grosserSpeicher(art + "0", felder);
            for (int runde = 1; runde <= 3; ++runde) {
                std::unique_ptr<DatenImpl> daten = grosserSpeicher(art + std::to_string(runde), felder);
                // Checked after the new store is filled: a block in use by both would have had its
                // texts overwritten by now.
                alle = alle && haeltAlleWerte(*vorige, art + std::to_string(runde - 1), felder);
                // The older store dies here and leaves up to 16 of its largest blocks to this
                // thread, from which the next round's store is filled.
                vorige = std::move(daten);
            }
            richtig[nummer] = alle && haeltAlleWerte(*vorige, art + "3", felder);
        });
    }
    // Lets the main thread's store die on a short-lived thread, which receives its blocks and
    // frees them when it ends, while the other four may still be running.
    std::thread([&] { vomHauptthread.reset(); }).join();
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(richtig, std::vector<char>(4, 1));
    const std::unique_ptr<DatenImpl> danach = grosserSpeicher("N", felder);
    EXPECT_TRUE(haeltAlleWerte(*danach, "N", felder));
}

TEST(DatenImplTest, IteratorOverEmptyDataIsNotValid) {
    DatenImpl daten;
    const std::unique_ptr<IDatenIterator> iterator(daten.createIterator());
    EXPECT_FALSE(iterator->isGueltig());
    // Advancing past the end does nothing; position was never set here and must not be
    // incremented.
    iterator->weiter();
    EXPECT_FALSE(iterator->isGueltig());
}

}  // namespace
}  // namespace palvexrules_21_0
