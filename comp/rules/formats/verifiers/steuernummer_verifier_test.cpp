/*
 * Holds the verifier to its ids, messages and conversions, using definition data that the tests
 * set themselves. The tests adjust members of the fake, call the one verifier instance through the
 * helpers of the fixture and compare an id, or a pair of value and message; some also read which
 * queries the fake recorded. Several values break two rules at once to show which is reported: a
 * malformed value before an unknown office, an exclusion before a wrong check digit. A second
 * fixture brings a simpler check digit for the conversions.
 */
#include "rules/formats/verifiers/steuernummer_verifier.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>

#include "rules/formats/verifiers/testing/defdaten_steuernummer_fake.h"

namespace palvexrules_21_0 {
namespace {

using verifier_fakes::DefdatenSteuernummerFake;

const std::string ungueltig = "Feld '$%1$': Sie haben eine ung\xFCltige Steuernummer angegeben.";

std::pair<std::string, std::string> ergebnis(const std::string& wert, const std::string& meldung) {
    return {wert, meldung};
}

// State 28 with a district of three digits and an "11er-Verfahren" that
// weighs the seven digits after the tax office; 2893081508153 is valid.
class SteuernummerVerifierTest : public ::testing::Test {
protected:
    SteuernummerVerifierTest() {
        defdaten.verfahren.name = "11er-Verfahren";
        // Weighted sum of 2893081508153: 8*7 + 1*6 + 5*5 + 0*4 + 8*3 + 1*2 + 5*1 = 118, remainder
        // 8 modulo 11, and 11 - 8 gives the last digit 3. The five leading zeros keep the office
        // and the fixed 0 out of the sum.
        defdaten.verfahren.faktoren = {0, 0, 0, 0, 0, 7, 6, 5, 4, 3, 2, 1};
    }

    int pruefe(const std::string& wert) const {
        return SteuernummerVerifier::getInstance()->pruefe(wert, &defdaten);
    }

    std::pair<std::string, std::string> zurOberflaeche(const std::string& wert) const {
        return SteuernummerVerifier::getInstance()->convertToOberflaeche(wert, &defdaten);
    }

    std::pair<std::string, std::string> zurSpeicherform(const std::string& wert) const {
        return SteuernummerVerifier::getInstance()->convertToIntern(wert, &defdaten);
    }

    // Built anew for each test, so settings and recorded queries do not carry over, while the
    // verifier instance and what it keeps do.
    DefdatenSteuernummerFake defdaten;
};

TEST_F(SteuernummerVerifierTest, WithoutDefinitionDataEveryValueIsValid) {
    for (const char* wert : {"abc", "", "2893081508153", "2893181508155"}) {
        EXPECT_EQ(SteuernummerVerifier::getInstance()->pruefe(wert, nullptr), 0) << wert;
    }
}

TEST_F(SteuernummerVerifierTest, IdsInTheOrderOfTheChecks) {
    struct Fall {
        const char* wert;
        int id;
    };
    // The value with district 000 also has a wrong check digit (sum 31, remainder 9, so 2 and not
    // 3), which shows that the district is judged first.
    const Fall faelle[] = {
        {"2893081508153", 0},
        {"123456789012", 1001},   // twelve digits
        {"2893181508155", 1001},  // fifth digit not 0
        {"289308150815a", 1001},
        {"28930815081530", 1001},
        {"", 1001},
        {"2893000008153", 1003},  // district 000
        {"2893081508154", 1005},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(pruefe(fall.wert), fall.id) << fall.wert;
    }
}

TEST_F(SteuernummerVerifierTest, ExcludedNumberIsInvalidWhateverItsCheckDigit) {
    defdaten.ungueltigeMuster[28] = {{"28930815.*", "ausgeschlossen"}};
    EXPECT_EQ(pruefe("2893081508153"), 1004);
    // A wrong check digit, yet the exclusion is reported, so the patterns are tried first.
    EXPECT_EQ(pruefe("2893081508154"), 1004);
    EXPECT_NE(pruefe("2893091508153"), 1004);  // whole-value match only
    // This text occurs inside the value, after the leading 2, but does not cover it, so the number
    // stays valid.
    defdaten.ungueltigeMuster[28] = {{"8930815", ""}};
    EXPECT_EQ(pruefe("2893081508153"), 0);
}

// The verifier keeps compiled patterns between checks, while the host may
// change its data between requests: a check must follow the text it is given
// now, also when the host rewrites the same record in place.
TEST_F(SteuernummerVerifierTest, ExcludedPatternsFollowTheDataOfEachCheck) {
    // The reference edits one record in place, so compiled patterns remembered by state or by
    // address would give stale answers below.
    auto& muster = defdaten.ungueltigeMuster[28];
    muster = {{"28930815.*", ""}};
    EXPECT_EQ(pruefe("2893081508153"), 1004);
    muster[0].first = "28930915.*";
    EXPECT_EQ(pruefe("2893081508153"), 0);
    EXPECT_EQ(pruefe("2893091508151"), 1004);
    muster[0].first = "28930815.*";
    EXPECT_EQ(pruefe("2893081508153"), 1004);

    // A pattern that does not compile fails every check that reaches it.
    muster[0].first = "[0-9";
    // The second round shows that a failed compilation is not remembered as a usable pattern.
    for (int versuch = 0; versuch < 2; ++versuch) {
        EXPECT_THROW(pruefe("2893081508153"), std::runtime_error) << versuch;
    }
}

TEST_F(SteuernummerVerifierTest, QueriesTheDefinitionDataWithOfficeStateAndDistrict) {
    EXPECT_EQ(pruefe("2893081508153"), 0);
    EXPECT_EQ(defdaten.abgefragteFinanzaemter, std::vector<int>{2893});
    ASSERT_EQ(defdaten.abgefragteVerfahren.size(), 1u);
    // State, office and district: 2893081508153 gives 28, 2893 (which includes the state) and 815;
    // the 0 in fifth place belongs to none of them.
    EXPECT_EQ(defdaten.abgefragteVerfahren[0], std::make_tuple(28, 2893, 815));
}

TEST_F(SteuernummerVerifierTest, UnknownOfficeEndsTheCheckBeforeAnyStateData) {
    defdaten.alleFinanzaemterBekannt = false;
    defdaten.bekannteFinanzaemter = {2894};
    EXPECT_EQ(pruefe("2893081508153"), 1002);
    EXPECT_TRUE(defdaten.abgefragteFormatierungen.empty());
    EXPECT_TRUE(defdaten.abgefragteVerfahren.empty());
}

TEST_F(SteuernummerVerifierTest, OfficeIsAskedEvenForAMalformedValue) {
    defdaten.alleFinanzaemterBekannt = false;
    // The wrong form outranks the unknown office: -1 is asked and refused, yet the id is 1001.
    EXPECT_EQ(pruefe("abc"), 1001);
    EXPECT_EQ(defdaten.abgefragteFinanzaemter, std::vector<int>{-1});
}

TEST_F(SteuernummerVerifierTest, NegativePatternsAreTriedInListOrder) {
    // The first pattern decides; the broken second one is never compiled.
    defdaten.ungueltigeMuster[28] = {{".*", ""}, {"(", ""}};
    EXPECT_EQ(pruefe("2893081508153"), 1004);

    // The first pattern does not fit a value of state 28, so the search goes on to the broken one
    // and throws.
    defdaten.ungueltigeMuster[28] = {{"99.*", ""}, {"(", ""}};
    try {
        pruefe("2893081508153");
        FAIL() << "a negative pattern of bad syntax must end the check";
    } catch (const std::runtime_error& fehler) {
        EXPECT_STREQ(fehler.what(), "Das Negativmuster \"(\" hat eine ung\xFCltige Syntax.");
    }
}

TEST_F(SteuernummerVerifierTest, EveryWeightedSumWithRemainderOneIsInvalid) {
    // 2893081 00005x: the sum of the weighted digits leaves 1 modulo 11.
    for (char pruefziffer = '0'; pruefziffer <= '9'; ++pruefziffer) {
        // The sum is 8*7 + 1*6 + 5*1 = 67 = 6*11 + 1; 11 - 1 would be 10, which no single digit
        // can hold, so all ten endings fail.
        EXPECT_EQ(pruefe(std::string("289308100005") + pruefziffer), 1005) << pruefziffer;
    }
}

TEST_F(SteuernummerVerifierTest, MethodNamesCompareExactly) {
    // Other case, a trailing blank, an empty and an unlisted name: an unknown method fails the
    // value with 1005 instead of throwing.
    for (const char* name : {"11er-verfahren", "11er-Verfahren ", "", "3er-Verfahren"}) {
        defdaten.verfahren.name = name;
        EXPECT_EQ(pruefe("2893081508153"), 1005) << name;
    }
}

struct Verfahren {
    const char* name;
    std::vector<int> faktoren;
    std::vector<int> summanden;
    const char* gueltig;
};

TEST_F(SteuernummerVerifierTest, CheckDigitMethods) {
    // The NRW row weighs from the first digit on: 6 + 16 + 9 + 21 + 0 + 40 + 4 + 15 + 0 + 8 = 119,
    // remainder 9, and here the remainder itself is the check digit, not 11 minus it.
    const Verfahren verfahren[] = {
        {"11er-Verfahren", {0, 0, 0, 0, 0, 7, 6, 5, 4, 3, 2, 1}, {}, "2893081508153"},
        {"11er-Verfahren-NRW", {3, 2, 1, 7, 6, 5, 4, 3, 2, 1, 0, 0}, {}, "2893081508159"},
        {"modifiziertes 11er-Verfahren", {0, 0, 0, 0, 0, 1, 2, 1, 2, 1, 2, 1}, {}, "2893081508150"},
        {"2er-Verfahren",
         {0, 0, 0, 0, 0, 512, 256, 128, 64, 32, 16, 8},
         {0, 0, 0, 0, 0, 9, 8, 7, 6, 5, 4, 3},
         "2893081508154"},
    };
    for (const Verfahren& fall : verfahren) {
        defdaten.verfahren.name = fall.name;
        defdaten.verfahren.faktoren = fall.faktoren;
        defdaten.verfahren.summanden = fall.summanden;
        std::string wert = fall.gueltig;
        EXPECT_EQ(pruefe(wert), 0) << fall.name;
        for (char ziffer = '0'; ziffer <= '9'; ++ziffer) {
            if (ziffer == wert[12]) {
                continue;
            }
            std::string falsch = wert;
            falsch[12] = ziffer;
            EXPECT_EQ(pruefe(falsch), 1005) << fall.name << " " << falsch;
        }
    }
}

TEST_F(SteuernummerVerifierTest, FactorAndSummandListsMustHoldTwelveEntries) {
    // The literal is split after \xFC because the f that follows is a hex digit and would be read
    // as part of the escape.
    const std::string faktorenFehler =
        "Der Array mit den im Pr\xFC" "fziffernverfahren notwendigen Faktoren hat nicht die "
        "erwartete L\xE4nge 12.";
    const std::string summandenFehler =
        "Der Array mit den im Pr\xFC" "fziffernverfahren notwendigen Summanden hat nicht die "
        "erwartete L\xE4nge 12.";
    defdaten.verfahren.faktoren.pop_back();
    try {
        pruefe("2893081508153");
        FAIL() << "eleven factors must end the check";
    } catch (const std::runtime_error& fehler) {
        EXPECT_EQ(fehler.what(), faktorenFehler);
    }

    // Restores the twelfth factor, so that from here on only the summands have a wrong length.
    defdaten.verfahren.faktoren.push_back(1);
    defdaten.verfahren.summanden.assign(11, 0);
    EXPECT_EQ(pruefe("2893081508153"), 0);  // only the "2er-Verfahren" reads summands
    defdaten.verfahren.name = "2er-Verfahren";
    try {
        pruefe("2893081508153");
        FAIL() << "eleven summands must end the check of the 2er-Verfahren";
    } catch (const std::runtime_error& fehler) {
        EXPECT_EQ(fehler.what(), summandenFehler);
    }
}

class SteuernummerKonvertierungTest : public SteuernummerVerifierTest {
protected:
    SteuernummerKonvertierungTest() {
        // A check digit equal to the twelfth digit, so that 2893081508155 is valid.
        defdaten.verfahren.name = "11er-Verfahren-NRW";
        defdaten.verfahren.faktoren = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    }
};

TEST_F(SteuernummerKonvertierungTest, BothWays) {
    // The state 28 moves behind the "@", the fixed 0 in fifth place is dropped, and 0815 and the
    // check digit 5 run together because the separator after the second group is empty; the way
    // back restores the 0.
    EXPECT_EQ(zurOberflaeche("2893081508155"), ergebnis("93/815/08155@28", ""));
    EXPECT_EQ(zurSpeicherform("93/815/08155@28"), ergebnis("2893081508155", ""));
}

TEST_F(SteuernummerKonvertierungTest, PrefixPlaceHoldsDigits) {
    defdaten.formatierung.praefix = "0";
    EXPECT_EQ(zurOberflaeche("2893081508155").first, "093/815/08155@28");
    EXPECT_EQ(zurSpeicherform("093/815/08155@28").first, "2893081508155");
    // Another digit in the prefix place is accepted too and does not reach the stored form, while
    // a letter is refused.
    EXPECT_EQ(zurSpeicherform("993/815/08155@28").first, "2893081508155");
    EXPECT_EQ(zurSpeicherform("X93/815/08155@28"), ergebnis("X93/815/08155@28", ungueltig));
}

TEST_F(SteuernummerKonvertierungTest, OfficeDigitsShownDecideTheDigitsTakenFromTheState) {
    // Three office digits repeat the 8 of state 28, so the way back takes only the 2 from the
    // state number, followed by 893.
    defdaten.formatierung.stellenFinanzamt = 3;
    EXPECT_EQ(zurOberflaeche("2893081508155").first, "893/815/08155@28");
    EXPECT_EQ(zurSpeicherform("893/815/08155@28").first, "2893081508155");
}

TEST_F(SteuernummerKonvertierungTest, SeparatorsAreLiterals) {
    struct Fall {
        const char* trenner;
        const char* anzeige;
        bool konvertiert;
    };
    // Read as pattern syntax, "(" would not compile and "*" would let the separator be left out,
    // which the row with 93815 rules out.
    const Fall faelle[] = {
        {".", "93.815/08155@28", true},
        {".", "93x815/08155@28", false},  // a "." is no wildcard
        {"(", "93(815/08155@28", true},
        {"*", "93*815/08155@28", true},
        {"*", "93815/08155@28", false},
        {"\\", "93\\815/08155@28", true},
        {" ", "93 815/08155@28", true},
        {"", "93815/08155@28", true},
    };
    for (const Fall& fall : faelle) {
        defdaten.formatierung.trennerNachFinanzamt = fall.trenner;
        const auto gespeichert = zurSpeicherform(fall.anzeige);
        if (fall.konvertiert) {
            EXPECT_EQ(gespeichert, ergebnis("2893081508155", "")) << fall.anzeige;
            EXPECT_EQ(zurOberflaeche("2893081508155").first, fall.anzeige);
        } else {
            EXPECT_EQ(gespeichert, ergebnis(fall.anzeige, ungueltig)) << fall.anzeige;
        }
    }
}

TEST_F(SteuernummerKonvertierungTest, DisplayFormsThatDoNotConvert) {
    // State number empty, not numeric or too short, a digit missing, a wrong separator, a trailing
    // blank: the value comes back unchanged with a message and nothing is thrown.
    for (const char* wert : {"93/815/08155@", "93/815/08155@xx", "93/815/0815@28", "93/815/08155@2",
                             "93-815/08155@28", "93/815/08155@28 "}) {
        EXPECT_EQ(zurSpeicherform(wert), ergebnis(wert, ungueltig)) << wert;
    }
    defdaten.formatierung.stellenFinanzamt = -1;  // a layout that makes no pattern
    EXPECT_EQ(zurSpeicherform("93/815/08155@28"), ergebnis("93/815/08155@28", ungueltig));
}

TEST_F(SteuernummerKonvertierungTest, DisplayFormWithoutStateNumberThrows) {
    try {
        // Unlike an empty state number after the "@", a missing "@" is an exception and not a
        // message.
        zurSpeicherform("93/815/08155");
        FAIL() << "a display form without \"@\" must throw";
    } catch (const std::runtime_error& fehler) {
        EXPECT_STREQ(fehler.what(),
                     "Der \xFC" "bergebene String \"93/815/08155\" muss neben der Steuernummer in "
                     "Oberfl\xE4" "chendarstellung, getrennt durch das Zeichen '@', auch die "
                     "Bundeslandnummer enthalten.");
    }
}

TEST_F(SteuernummerKonvertierungTest, ConversionsNeedDefinitionData) {
    const char* meldung =
        "Die Convert-Methode im SteuernummerVerifier ben\xF6tigt eine g\xFCltige "
        "defdatenSteuernummer! (IMetafeld::convert)";
    const SteuernummerVerifier* verifier = SteuernummerVerifier::getInstance();
    try {
        verifier->convertToIntern("93/815/08155@28", nullptr);
        FAIL();
    } catch (const std::runtime_error& fehler) {
        EXPECT_STREQ(fehler.what(), meldung);
    }
    try {
        verifier->convertToOberflaeche("2893081508155", nullptr);
        FAIL();
    } catch (const std::runtime_error& fehler) {
        EXPECT_STREQ(fehler.what(), meldung);
    }
}

TEST_F(SteuernummerKonvertierungTest, OnlyValidNumbersAreShown) {
    // The value itself comes back in each case, so only the second part of the pair tells a
    // failure.
    for (const char* wert : {"2893081508154", "2893181508155", "abc"}) {
        EXPECT_EQ(zurOberflaeche(wert),
                  ergebnis(wert, "Konvertiere nur g\xFCltige Steuernummmern."))
            << wert;
    }
}

}  // namespace
}  // namespace palvexrules_21_0
