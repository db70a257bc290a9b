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
        {"DEUTDEFF", 0},
        {"DEUTDEFF500", 0},
        {"abcdATffxxx", 0},
        {"ABCDYTFF", 0},  // last row of the table
        {"ABCDATFF", 0},  // first row
        {"DEUTDEFF5", 101},
        {"DEUTDEFF50", 101},
        {"DEUTDEFF5000", 101},
        {"DEU1DEFF", 101},
        {"DEUTD1FF", 101},
        {"DEUTDEF", 101},
        {"DEUT DEFF", 101},
        {"", 101},
        {"abcddeffxxx", 102},  // the table holds capitals only
        {"ABCDUSFF", 102},
        {"ABCDZZFF", 102},
        {"ABCDAAFF", 102},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(BICVerifier::getInstance()->pruefe(fall.wert, nullptr), fall.id) << fall.wert;
    }
}

}  // namespace
}  // namespace palvexrules_21_0
