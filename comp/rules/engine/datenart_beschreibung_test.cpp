#include "rules/engine/datenart_beschreibung.h"

#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>

namespace palvexrules_21_0 {
namespace {

std::set<std::string> namen(const std::set<const IIdentifier*>& menge) {
    std::set<std::string> ergebnis;
    for (const IIdentifier* id : menge) ergebnis.insert(id->getName());
    return ergebnis;
}

TEST(DatenartBeschreibung, KeepsItsValuesAndReadsBothOccurrenceLists) {
    const DatenartBeschreibung beschreibung("Quelle", "Lang", 2013, "", "1.0", "b", true, ',',
                                            "/Q/A[1,1];/Q/B[1,2]", "/Q/C[1,1]");
    EXPECT_EQ(beschreibung.getDatenart(), "Quelle");
    EXPECT_EQ(beschreibung.getLangName(), "Lang");
    EXPECT_EQ(beschreibung.getVz(), 2013);
    EXPECT_EQ(beschreibung.getAppVersion(), "");
    EXPECT_EQ(beschreibung.getVersion(), "1.0");
    EXPECT_EQ(beschreibung.getBranchUrsprung(), "b");
    EXPECT_TRUE(beschreibung.isVzBasiert());
    EXPECT_EQ(beschreibung.getDezimaltrenner(), ',');
    EXPECT_EQ(namen(beschreibung.getQuellfelder()), (std::set<std::string>{"/Q/A", "/Q/B"}));
    EXPECT_EQ(namen(beschreibung.getReferenzierteQuellfelder()), (std::set<std::string>{"/Q/C"}));
}

TEST(DatenartBeschreibung, AMalformedListLeavesNothingBehind) {
    // The sanitizer build shows a leak of the occurrences read before the failure.
    EXPECT_THROW(DatenartBeschreibung("Q", "", 0, "", "", "", false, '.', "/Q/A[1,1]", "/Q/B[x]"),
                 boost::bad_lexical_cast);
    EXPECT_THROW(DatenartBeschreibung("Q", "", 0, "", "", "", false, '.', "/Q/A[1,1];/Q/B", ""),
                 std::runtime_error);
}

}  // namespace
}  // namespace palvexrules_21_0
