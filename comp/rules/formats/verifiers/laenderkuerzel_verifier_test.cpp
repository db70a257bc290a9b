/*
 * Pins down, with a recording fake, that the verifier leaves the decision to the definition data
 * and accepts everything without them.
 */
#include "rules/formats/verifiers/laenderkuerzel_verifier.h"

#include <gtest/gtest.h>

#include "rules/formats/verifiers/testing/defdaten_steuernummer_fake.h"

namespace palvexrules_21_0 {
namespace {

using verifier_fakes::DefdatenSteuernummerFake;

TEST(LaenderkuerzelVerifierTest, TheDefinitionDataDecideOnTheUnchangedValue) {
    DefdatenSteuernummerFake defdaten;
    defdaten.zulaessigeLaenderkuerzel = {"AT", "anything"};
    const LaenderkuerzelVerifier* verifier = LaenderkuerzelVerifier::getInstance();
    EXPECT_EQ(verifier->pruefe("AT", &defdaten), 0);
    EXPECT_EQ(verifier->pruefe("anything", &defdaten), 0);
    // Neither trimmed nor capitalised: "at " would otherwise have a chance of matching the
    // admitted "AT".
    EXPECT_EQ(verifier->pruefe("at ", &defdaten), 801);
    EXPECT_EQ(verifier->pruefe("", &defdaten), 801);
    // The recorded queries show that even the empty string is asked, not rejected beforehand.
    EXPECT_EQ(defdaten.abgefragteLaenderkuerzel,
              (std::vector<std::string>{"AT", "anything", "at ", ""}));
    EXPECT_EQ(verifier->pruefe("", nullptr), 0);
    EXPECT_EQ(verifier->pruefe("XX", nullptr), 0);
}

}  // namespace
}  // namespace palvexrules_21_0
