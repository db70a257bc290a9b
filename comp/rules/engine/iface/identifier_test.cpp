/*
 * Pins down how identifiers are built, compared and matched, where an identifier has a name, a USB
 * value, a list of indices and a context. Equality and less-than compare two identifiers as
 * values, while passtZu treats the object it is called on as the pattern and its argument as the
 * concrete occurrence, so the two are not interchangeable. In a pattern 0 stands for any value;
 * -2, the USB of an identifier without levels, does not. IdentifierMusterMenge groups such
 * patterns by name and is expected to match by the same rules.
 */
#include "rules/engine/iface/identifier.h"

#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "rules/engine/testing/identifier_mit_kontext.h"
#include "rules/engine/testing/meta_data_validierung_fake.h"

namespace palvexrules_21_0 {
namespace {

TEST(IdentifierImplTest, ValuesOfARuleTextStartWithTheUsb) {
    // The type of the third argument picks the constructor. With a bool, the first value of the
    // list is the USB and the rest are indices; with an int, as in the comparison below, the list
    // holds indices alone and the int is the USB.
    const IdentifierImpl id("Jahr_1", std::vector<int>{-2, 1, 1, 1, 1}, false);
    EXPECT_EQ(id.getUsb(), -2);
    EXPECT_EQ(id.getIndices(), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(id.getKontext(), "DEFAULT");
    EXPECT_EQ(id, IdentifierImpl("Jahr_1", std::vector<int>{1, 1, 1, 1}, -2));

    // With true the identifier has no levels: the values 3 and 1 are dropped and the USB is -2.
    const IdentifierImpl ohneIndizes("Jahr_1", std::vector<int>{3, 1}, true);
    EXPECT_TRUE(ohneIndizes.getIndices().empty());
    EXPECT_EQ(ohneIndizes.getUsb(), -2);

    const IdentifierImpl leer;
    EXPECT_EQ(leer.getName(), "");
    EXPECT_EQ(leer.getUsb(), -2);
}

TEST(IdentifierImplTest, CloneAndCopyKeepEverything) {
    IdentifierImpl id("Kz81", 1, 3, 2);
    // The caller owns what clone() returns, hence the unique_ptr. The changes to id below,
    // including the step from two indices to three, must not reach the copy.
    const std::unique_ptr<IIdentifier> kopie(id.clone());
    EXPECT_EQ(kopie->getName(), "Kz81");
    EXPECT_EQ(kopie->getIndices(), (std::vector<int>{1, 3}));
    EXPECT_EQ(kopie->getUsb(), 2);
    id.setName("Kz83");
    id.setUsb(4);
    id.setIndices({5, 6, 7});
    EXPECT_EQ(id, IdentifierImpl("Kz83", std::vector<int>{5, 6, 7}, 4));
    EXPECT_EQ(kopie->getName(), "Kz81");
}

TEST(IdentifierImplTest, MovingTakesEverythingAlong) {
    IdentifierImpl quelle("Kz81", 1, 3, 2);
    IdentifierImpl ziel(std::move(quelle));
    EXPECT_EQ(ziel, IdentifierImpl("Kz81", 1, 3, 2));
    EXPECT_EQ(ziel.getKontext(), "DEFAULT");
    IdentifierImpl zugewiesen;
    zugewiesen = std::move(ziel);
    EXPECT_EQ(zugewiesen, IdentifierImpl("Kz81", 1, 3, 2));
    EXPECT_EQ(zugewiesen.getKontext(), "DEFAULT");
}

TEST(IdentifierImplTest, OrdersByNameThenUsbThenIndices) {
    // Indices compare level by level, and a list that is the beginning of another comes first: {1,
    // 2} lies before {1, 2, 1}. The byte 0xE4 is 228 unsigned and sorts after Z at 90; as a signed
    // char it would be negative and sort before it.
    const struct {
        IdentifierImpl kleiner;
        IdentifierImpl groesser;
    } faelle[] = {
        {IdentifierImpl("A", {1, 1}, -2), IdentifierImpl("A", {1, 1}, 1)},
        {IdentifierImpl("A", {1, 2}, 1), IdentifierImpl("A", {1, 2, 1}, 1)},
        {IdentifierImpl("A", {9, 9}, 9), IdentifierImpl("B", {1, 1}, -2)},
        {IdentifierImpl("A", {9, 9}, 9), IdentifierImpl("AB", {1, 1}, -2)},
        {IdentifierImpl("A", {1, 9}, 1), IdentifierImpl("A", {2, 1}, 1)},
        {IdentifierImpl("A", {-2, 1}, 1), IdentifierImpl("A", {0, 1}, 1)},
        {IdentifierImpl("A", {1, 1}, 5), IdentifierImpl("A", {0, 0}, 6)},  // USB before indices
        {IdentifierImpl("Z", {1, 1}, 1), IdentifierImpl("\xE4", {1, 1}, 1)},  // bytes compare unsigned
    };
    for (const auto& fall : faelle) {
        // Both directions and equality are checked because ordered containers take two identifiers
        // for the same when neither is less.
        EXPECT_TRUE(fall.kleiner < fall.groesser) << fall.kleiner.getName() << " " << fall.groesser.getName();
        EXPECT_FALSE(fall.groesser < fall.kleiner);
        EXPECT_FALSE(fall.kleiner == fall.groesser);
    }
}

TEST(IdentifierImplTest, ContextTakesNoPartInMatching) {
    EXPECT_TRUE(IdentifierImpl("Kz81", 1, 1, -2).passtZu(IdentifierMitKontext()));
}

TEST(IdentifierImplTest, PatternZeroMatchesAnyValue) {
    // The second index and the USB are open, the first index must be 1. The number of indices has
    // to agree as well: {1, 7, 1} fails although its first two values fit.
    const IdentifierImpl muster("A", {1, 0}, 0);
    const struct {
        IdentifierImpl konkret;
        bool passt;
    } faelle[] = {
        {IdentifierImpl("A", {1, 7}, 3), true},
        {IdentifierImpl("A", {1, 7}, -2), true},
        {IdentifierImpl("A", {2, 7}, 3), false},
        {IdentifierImpl("A", {1, 7, 1}, 3), false},
        {IdentifierImpl("B", {1, 7}, 3), false},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(muster.passtZu(fall.konkret), fall.passt);
    }
}

TEST(IdentifierImplTest, PatternUsbMinusTwoIsNoWildcard) {
    EXPECT_FALSE(IdentifierImpl("A", {1, 1}, -2).passtZu(IdentifierImpl("A", {1, 1}, 1)));
    EXPECT_TRUE(IdentifierImpl("A", {1, 1}, -2).passtZu(IdentifierImpl("A", {1, 1}, -2)));
    // -2 in an index of a pattern is an ordinary value there as well.
    EXPECT_FALSE(IdentifierImpl("A", {-2, 1}, 0).passtZu(IdentifierImpl("A", {3, 1}, 1)));
}

TEST(IdentifierImplTest, MetaDataLetASingleInstanceLevelBeAddressedAsZero) {
    MetaDataValidierungFake meta;
    meta.fuegeFeldHinzu("A", "/X/A");
    // One entry per index level: the first level has the maximum 1, the second 9. A concrete 0 at
    // the first level then counts as 1, so {0, 5} fits the pattern {1, 5}; the 0 at the second
    // level in the last check stays 0 and misses the pattern's 1.
    meta.felder["A"].pfadeUndMaxIndices = {{"/X", 1}, {"/X/A", 9}};

    const IdentifierImpl konkret("A", {0, 5}, 1);
    EXPECT_TRUE(IdentifierImpl("A", {1, 5}, 1).passtZu(konkret, &meta));
    EXPECT_TRUE(IdentifierImpl("A", {0, 5}, 1).passtZu(konkret, &meta));
    EXPECT_FALSE(IdentifierImpl("A", {1, 5}, 1).passtZu(konkret));
    // Only a level whose maximum is 1.
    EXPECT_FALSE(IdentifierImpl("A", {1, 1}, 1).passtZu(IdentifierImpl("A", {1, 0}, 1), &meta));
}

TEST(IdentifierImplTest, ConstructorFromMetaDataFillsFurtherLevelsWithOne) {
    MetaDataValidierungFake meta;
    // The last argument is the number of levels. The given index 2 fills the first one and the
    // others become 1; B has a single level, so nothing is left to fill.
    meta.fuegeFeldHinzu("A", "/X/Y/A", 4);
    meta.fuegeFeldHinzu("B", "/B", 1);
    EXPECT_EQ(IdentifierImpl(meta, "A", 3, 2).getIndices(), (std::vector<int>{2, 1, 1, 1}));
    EXPECT_EQ(IdentifierImpl(meta, "B", 3, 2).getIndices(), (std::vector<int>{2}));
}

TEST(IdentifierMusterMengeTest, Enthaelt) {
    const IdentifierImpl id("A", {1, 7}, 3);
    // No set at all means no restriction, while an empty set contains nothing.
    EXPECT_TRUE(IdentifierMusterMenge::enthaelt(nullptr, id));

    IdentifierMusterMenge menge;
    EXPECT_FALSE(IdentifierMusterMenge::enthaelt(&menge, id));

    menge["A"].insert(IdentifierImpl("A", {1, 7}, 3));
    EXPECT_TRUE(IdentifierMusterMenge::enthaelt(&menge, id));
    EXPECT_FALSE(IdentifierMusterMenge::enthaelt(&menge, IdentifierImpl("A", {1, 8}, 3)));

    // Entries act as patterns: this one covers {1, 8}, which the exact entry above did not. It
    // still asks for two indices, and B has no entry under its name.
    menge["A"].insert(IdentifierImpl("A", {0, 0}, 0));
    EXPECT_TRUE(IdentifierMusterMenge::enthaelt(&menge, IdentifierImpl("A", {1, 8}, 3)));
    EXPECT_FALSE(IdentifierMusterMenge::enthaelt(&menge, IdentifierImpl("A", {1, 8, 1}, 3)));
    EXPECT_FALSE(IdentifierMusterMenge::enthaelt(&menge, IdentifierImpl("B", {1, 8}, 3)));
}

}  // namespace
}  // namespace palvexrules_21_0
