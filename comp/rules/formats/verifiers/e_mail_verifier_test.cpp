/*
 * Runs the address check over a table of values and expected ids.
 */
#include "rules/formats/verifiers/e_mail_verifier.h"

#include <gtest/gtest.h>

namespace palvexrules_21_0 {
namespace {

struct Fall {
    const char* wert;
    int id;
};

TEST(EMailVerifierTest, Pruefe) {
    const Fall faelle[] = {
        {"max.muster@example.org", 0},
        {"a_b%c+d-e@sub-domain.example.abcdef", 0},  // six letters at the end
        {"max@example.org", 0},
        {"max@example.abcdefg", 501},  // seven letters at the end
        {"max@example.d", 501},
        {"max muster@example.org", 501},
        {"m\xE4x@example.org", 501},
        {"max@@example.org", 501},
        {"max@mail@example.org", 501},
        {"max.example.org", 501},
        {"@example.org", 501},
        {"max@example.org\n", 501},
        {"", 501},
    };
    // The accepted rows use every special character allowed before the "@"; the refused ones cover
    // the length of the ending, a space, a non-ASCII byte, a missing or second "@" and a trailing
    // newline.
    for (const Fall& fall : faelle) {
        EXPECT_EQ(EMailVerifier::getInstance()->pruefe(fall.wert, nullptr), fall.id) << fall.wert;
    }
}

}  // namespace
}  // namespace palvexrules_21_0
