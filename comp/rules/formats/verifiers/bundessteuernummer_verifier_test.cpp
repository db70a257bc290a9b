/*
 * Tests the federal tax number through its public check, with a fake that supplies the check digit
 * procedure and excluded patterns and records which questions it was asked. The records show how
 * far a value got: the form is tested before the data are consulted.
 */
#include "rules/formats/verifiers/bundessteuernummer_verifier.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>

#include "rules/formats/verifiers/testing/defdaten_steuernummer_fake.h"

namespace palvexrules_21_0 {
namespace {

using verifier_fakes::DefdatenSteuernummerFake;

// State 91 with a check digit three times the twelfth digit modulo 11, so
// that 9116081234567 passes.
class BundessteuernummerVerifierTest : public ::testing::Test {
protected:
    // Digit twelve of 9116081234567 is 6, and 6 * 3 = 18 leaves 7 modulo 11, which is the last
    // digit.
    BundessteuernummerVerifierTest() {
        defdaten.alleFinanzaemterBekannt = false;
        defdaten.verfahren.name = "11er-Verfahren-NRW";
        defdaten.verfahren.faktoren = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3};
    }

    int pruefe(const std::string& wert, const IDefdatenSteuernummer* daten) const {
        return BundessteuernummerVerifier::getInstance()->pruefe(wert, daten);
    }

    DefdatenSteuernummerFake defdaten;
};

TEST_F(BundessteuernummerVerifierTest, ValidNumberAsksNoTaxOffice) {
    EXPECT_EQ(pruefe("9116081234567", &defdaten), 0);
    EXPECT_TRUE(defdaten.abgefragteFinanzaemter.empty());
    EXPECT_EQ(defdaten.abgefragteFormatierungen, std::vector<int>{91});
    ASSERT_EQ(defdaten.abgefragteVerfahren.size(), 1u);
    // 812 is digits six to eight of the number.
    EXPECT_EQ(defdaten.abgefragteVerfahren[0], std::make_tuple(91, -1, 812));
}

TEST_F(BundessteuernummerVerifierTest, EveryFailureOfTheCoreIs301) {
    EXPECT_EQ(pruefe("9116081234568", &defdaten), 301);  // check digit
    // Excludes the number that is otherwise valid, so this 301 comes from the pattern and not from
    // the check digit.
    defdaten.ungueltigeMuster[91] = {{"911608.*", ""}};
    EXPECT_EQ(pruefe("9116081234567", &defdaten), 301);
}

TEST_F(BundessteuernummerVerifierTest, OtherFormIsRefusedWithoutConsultingTheData) {
    for (const char* wert :
         {"9116071234567", "911608123456", "91160812345678", "2893081508153", ""}) {
        EXPECT_EQ(pruefe(wert, &defdaten), 301) << wert;
    }
    EXPECT_TRUE(defdaten.abgefragteFormatierungen.empty());
    EXPECT_TRUE(defdaten.abgefragteVerfahren.empty());
}

TEST_F(BundessteuernummerVerifierTest, WithoutDefinitionDataEveryValueIsValid) {
    for (const char* wert : {"9116071234567", "", "abc"}) {
        EXPECT_EQ(pruefe(wert, nullptr), 0) << wert;
    }
}

TEST_F(BundessteuernummerVerifierTest, RuntimeErrorsOfTheCorePassThrough) {
    // Drops the twelfth factor, the only one that is not zero; the exception must not turn into a
    // 301.
    defdaten.verfahren.faktoren.resize(11);
    EXPECT_THROW(pruefe("9116081234567", &defdaten), std::runtime_error);
}

}  // namespace
}  // namespace palvexrules_21_0
