#include "rules/formats/verifiers/id_nr_verifier.h"

#include <gtest/gtest.h>

namespace palvexrules_21_0 {
namespace {

struct Fall {
    const char* wert;
    int id;
};

TEST(IdNrVerifierTest, Pruefe) {
    const Fall faelle[] = {
        {"86095742719", 0},
        {"12345678911", 0},
        {"02345678993", 0},   // a test number is checked like any other
        {"1234567890", 703},  // ten digits
        {"123456789012", 703},
        {"", 703},
        {"1234567890a", 701},
        {"8609574271 ", 701},
        {"12345678901", 702},  // ten different digits
        {"11123456789", 702},  // one digit three times
        {"11223456789", 702},  // two digits twice each
        {"86095742718", 704},
        {"12345678912", 704},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(IdNrVerifier::getInstance()->pruefe(fall.wert, nullptr), fall.id) << fall.wert;
    }
}

}  // namespace
}  // namespace palvexrules_21_0
