#include "rules/formats/verifiers/iban_verifier.h"

#include <gtest/gtest.h>

namespace palvexrules_21_0 {
namespace {

struct Fall {
    const char* wert;
    int id;
};

TEST(IBANVerifierTest, Pruefe) {
    const Fall faelle[] = {
        {"DE89370400440532013000", 0},
        {"GB29NWBK60161331926819", 0},
        {"IT60X0542811101000000123456", 0},
        {"PL1710901014", 0},                  // no digits after the first twelve
        {"PL61109010140000071219812874", 0},  // sixteen digits after them
        {"PL611090101400000712198128740", 603},
        {"DE8937040044053201300", 603},  // 21 characters
        {"DE893704004405320130000", 603},
        {"GB29nwbk60161331926819", 603},  // the layout wants capitals there
        {"DE88370400440532013000", 604},
        {"DE89370400440532013001", 604},
        {"de89370400440532013000", 602},  // lower-case code passes the general pattern
        {"US12345678901234", 602},
        {"GF12345678901234", 602},
        {"DE", 601},
        {"DE89", 601},
        {"DEXX370400440532013000", 601},
        {"DE89 3704 0044 0532 0130 00", 601},
        {"1E89370400440532013000", 601},
        {"", 601},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(IBANVerifier::getInstance()->pruefe(fall.wert, nullptr), fall.id) << fall.wert;
    }
}

TEST(IBANVerifierTest, CheckDigitsIgnoreTheCaseOfLetters) {
    // Italy's layout admits lower-case letters in its last twelve places.
    EXPECT_EQ(IBANVerifier::getInstance()->pruefe("IT11X054281110100000012345A", nullptr), 0);
    EXPECT_EQ(IBANVerifier::getInstance()->pruefe("IT11X054281110100000012345a", nullptr), 0);
    EXPECT_EQ(IBANVerifier::getInstance()->pruefe("IT11X054281110100000012345B", nullptr), 604);
}

}  // namespace
}  // namespace palvexrules_21_0
