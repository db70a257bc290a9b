#include "kivoyel2/zahl_lesen.h"

#include <gtest/gtest.h>

namespace kivo::yel2 {
namespace {

TEST(LeseGanzzahl, ReadsSignedDecimalsWithin32BitsAndNothingElse) {
    struct Fall {
        const char* text;
        std::optional<int> wert;
    } faelle[] = {
        {"9198", 9198},
        {"+91", 91},
        {"-7", -7},
        {"0091", 91},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"91a8", std::nullopt},
        {"x1", std::nullopt},
        {"1+", std::nullopt},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(leseGanzzahl(fall.text), fall.wert) << fall.text;
    }
}

}  // namespace
}  // namespace kivo::yel2
