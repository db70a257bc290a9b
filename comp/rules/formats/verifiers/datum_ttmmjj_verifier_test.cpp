/*
 * Runs the date check over a table of values and expected ids, from month lengths and leap years
 * to malformed text.
 */
#include "rules/formats/verifiers/datum_ttmmjj_verifier.h"

#include <gtest/gtest.h>

namespace palvexrules_21_0 {
namespace {

struct Fall {
    const char* wert;
    int id;
};

TEST(DatumTTMMJJVerifierTest, Pruefe) {
    const Fall faelle[] = {
        {"29.02.12", 0},
        {"29.02.00", 0},  // every year divisible by 4 is a leap year
        {"28.02.13", 0},
        {"29.02.13", 401},
        {"30.02.12", 401},
        {"30.04.14", 0},
        {"31.04.14", 401},
        {"31.06.14", 401},
        {"31.09.14", 401},
        {"31.11.14", 401},
        {"31.12.14", 0},
        {"31.01.14", 0},
        {"32.01.14", 401},
        {"00.01.14", 401},
        {"15.00.14", 401},
        {"15.13.14", 401},
        {"15.19.14", 401},
        {"15.1.14", 401},
        {"15.01.2014", 401},
        {"15-01-14", 401},
        {"", 401},
    };
    // The refused rows with day 31 cover the four months of 30 days, 04, 06, 09 and 11; "15.13.14"
    // and "15.19.14" fit the pattern and fail at the month check.
    for (const Fall& fall : faelle) {
        EXPECT_EQ(DatumTTMMJJVerifier::getInstance()->pruefe(fall.wert, nullptr), fall.id)
            << fall.wert;
    }
}

}  // namespace
}  // namespace palvexrules_21_0
