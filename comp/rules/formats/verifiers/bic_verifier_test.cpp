/*
 * Runs the BIC check over a table of values and expected ids, with null definition data because
 * the check ignores them.
 */
#include "rules/formats/verifiers/bic_verifier.h"

#include <gtest/gtest.h>

namespace palvexrules_21_0 {
namespace {

struct Fall {
    const char* wert;
    int id;
};

TEST(BICVerifierTest, Pruefe) {
    const Fall faelle[] = {
        {"MUSTDEFF", 0},
        {"MUSTDEFF500", 0},
        {"abcdATffxxx", 0},
        {"ABCDYTFF", 0},  // last row of the table
        {"ABCDATFF", 0},  // first row
        {"MUSTDEFF5", 101},
        {"MUSTDEFF50", 101},
        {"MUSTDEFF5000", 101},
        {"MUS1DEFF", 101},
        {"MUSTD1FF", 101},
        {"MUSTDEF", 101},
        {"MUST DEFF", 101},
        {"", 101},
        {"abcddeffxxx", 102},  // the table holds capitals only
        {"ABCDUSFF", 102},
        {"ABCDZZFF", 102},
        {"ABCDAAFF", 102},
    };
    // The last rows probe the search around the table: "AA" sorts before the first entry, "ZZ"
    // after the last and "US" between "SK" and "YT".
    for (const Fall& fall : faelle) {
        EXPECT_EQ(BICVerifier::getInstance()->pruefe(fall.wert, nullptr), fall.id) << fall.wert;
    }
}

}  // namespace
}  // namespace palvexrules_21_0
