/*
 * Checks how field descriptions are read, how their open positions are reported and how
 * identifiers are built from them. Each test starts from the text form, so a change in the parser
 * can also fail the tests for the later steps.
 */
#include "rules/engine/feld_angabe.h"

#include <set>
#include <stdexcept>

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

namespace palvexrules_21_0 {
namespace {

TEST(FeldAngabeTest, ParsesTheBracketForm) {
    const FeldAngabe ohneUsb = parseFeldAngabe("Feld[1,-1]");
    EXPECT_EQ(ohneUsb.name, "Feld");
    EXPECT_EQ(ohneUsb.indices, (std::vector<unsigned int>{1, 4294967295u}));
    EXPECT_EQ(ohneUsb.usb, 1);

    const FeldAngabe mitUsb = parseFeldAngabe("Feld[-1][2,3]");
    EXPECT_EQ(mitUsb.usb, -1);
    EXPECT_EQ(mitUsb.indices, (std::vector<unsigned int>{2, 3}));

    EXPECT_THROW(parseFeldAngabe("Feld[1,x]"), boost::bad_lexical_cast);
    // The USB part goes through the same number conversion as the indices and fails with the same
    // exception type.
    EXPECT_THROW(parseFeldAngabe("Feld[x][1]"), boost::bad_lexical_cast);
    EXPECT_THROW(parseFeldAngabe("Feld"), std::runtime_error);
    // An empty list is refused and not read as a field without indices.
    EXPECT_THROW(parseIndexListe(""), boost::bad_lexical_cast);
}

TEST(FeldAngabeTest, OpenPositions) {
    const FeldAngabe angabe = parseFeldAngabe("Feld[-1,2,-1]");
    EXPECT_TRUE(angabe.istOffen(0));
    EXPECT_FALSE(angabe.istOffen(1));
    // A position past the last index counts as not open and does not throw.
    EXPECT_FALSE(angabe.istOffen(7));
    std::set<unsigned int> positionen;
    angabe.offenePositionen(positionen);
    EXPECT_EQ(positionen, (std::set<unsigned int>{0, 2}));
}

TEST(FeldAngabeTest, BuildsIdentifiersFromValues) {
    const FeldAngabe ohneUsb = parseFeldAngabe("Feld[1,-1]");
    // Index 0 is fixed at 1, so the 7 is dropped; index 1 is open and takes the 8.
    EXPECT_EQ(ohneUsb.erzeugeIdentifier({7, 8}, 0), IdentifierImpl("Feld", {1, 8}, -2));
    // Only an open USB takes the given one, and never 0.
    EXPECT_EQ(ohneUsb.erzeugeIdentifier({7, 8}, 3), IdentifierImpl("Feld", {1, 8}, -2));
    const FeldAngabe offeneUsb = parseFeldAngabe("Feld[-1][-1,-1]");
    EXPECT_EQ(offeneUsb.erzeugeIdentifier({4, 5}, 3), IdentifierImpl("Feld", {4, 5}, 3));
    EXPECT_EQ(offeneUsb.erzeugeIdentifier({4, 5}, 0), IdentifierImpl("Feld", {4, 5}, -2));
    // An open position without a value reads as -1.
    EXPECT_EQ(offeneUsb.erzeugeIdentifier({4}, 3), IdentifierImpl("Feld", {4, -1}, 3));
}

}  // namespace
}  // namespace palvexrules_21_0
