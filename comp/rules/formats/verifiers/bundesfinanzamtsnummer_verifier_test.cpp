/*
 * Checks form and lookup of the tax office number against a fake that knows just the offices given
 * to it and records the numbers it is asked for.
 */
#include "rules/formats/verifiers/bundesfinanzamtsnummer_verifier.h"

#include <gtest/gtest.h>

#include "rules/formats/verifiers/testing/defdaten_steuernummer_fake.h"

namespace palvexrules_21_0 {
namespace {

using verifier_fakes::DefdatenSteuernummerFake;

TEST(BundesfinanzamtsnummerVerifierTest, Pruefe) {
    DefdatenSteuernummerFake defdaten;
    defdaten.alleFinanzaemterBekannt = false;
    defdaten.bekannteFinanzaemter = {123, 2893};
    struct Fall {
        const char* wert;
        int id;
    };
    const Fall faelle[] = {
        {"2893", 0},
        {"0123", 0},  // asked as the number 123
        {"2894", 202},
        {"123", 201},
        {"01234", 201},
        {" 123", 201},
        {"12a3", 201},
        {"", 201},
    };
    const BundesfinanzamtsnummerVerifier* verifier = BundesfinanzamtsnummerVerifier::getInstance();
    for (const Fall& fall : faelle) {
        EXPECT_EQ(verifier->pruefe(fall.wert, &defdaten), fall.id) << fall.wert;
    }
    // Three of the eight values have four digits, so the data are asked three times, in table
    // order; a malformed value never gets that far.
    EXPECT_EQ(defdaten.abgefragteFinanzaemter, (std::vector<int>{2893, 123, 2894}));
    // Without data even the malformed rows are valid.
    for (const Fall& fall : faelle) {
        EXPECT_EQ(verifier->pruefe(fall.wert, nullptr), 0) << fall.wert;
    }
}

}  // namespace
}  // namespace palvexrules_21_0
