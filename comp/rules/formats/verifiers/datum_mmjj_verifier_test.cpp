/*
 * Runs the month check over a table of values and expected ids: range limits of the month, shape
 * and length.
 */
#include "rules/formats/verifiers/datum_mmjj_verifier.h"

#include <gtest/gtest.h>

namespace palvexrules_21_0 {
namespace {

struct Fall {
    const char* wert;
    int id;
};

TEST(DatumMMJJVerifierTest, Pruefe) {
    const Fall faelle[] = {
        {"01.14", 0},
        {"12.99", 0},
        {"10.00", 0},
        {"00.14", 401},
        {"13.14", 401},
        {"19.14", 401},
        {"20.14", 401},
        {"1.14", 401},
        {"01-14", 401},
        {"01.2014", 401},
        {"01.14\n", 401},
        {"", 401},
    };
    // The row ending in a newline makes sure that the "$" of the pattern does not let one through.
    for (const Fall& fall : faelle) {
        EXPECT_EQ(DatumMMJJVerifier::getInstance()->pruefe(fall.wert, nullptr), fall.id)
            << fall.wert;
    }
}

}  // namespace
}  // namespace palvexrules_21_0
