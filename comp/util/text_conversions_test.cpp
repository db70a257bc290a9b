/*
 * Checks the German number and yes/no conversions in both directions. Two tables send each text
 * through several functions at once, so a row shows where their results differ. Failing texts are
 * printed in quotes to keep blanks and empty inputs visible. The expectations assume a global
 * locale whose decimal point is a point.
 */
#include "util/text_conversions.h"

#include <limits>

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

namespace kivo::util {
namespace {

TEST(TextConversionsTest, ValuesToText) {
    EXPECT_EQ("true", toString(true));
    // Without the cast the int overload would be chosen.
    EXPECT_EQ("-5", toString(static_cast<short>(-5)));
    EXPECT_EQ("4294967295", toString(4294967295u));
    // The value comes from numeric_limits because a literal would be a positive number, too large
    // for long long, with a minus applied to it.
    EXPECT_EQ("-9223372036854775808", toString(std::numeric_limits<long long>::min()));
    EXPECT_EQ("0,1", toString(0.1));
    EXPECT_EQ("1,5", toString(1.5));
    EXPECT_EQ("0x000000FF", toHexString(255));
    EXPECT_EQ("3,14", formatDecimal(3.14159, 2));
    EXPECT_EQ(".", decimalPoint());
}

TEST(TextConversionsTest, YesNoWords) {
    EXPECT_TRUE(toBool("JA"));
    EXPECT_TRUE(toBool("Ok"));
    EXPECT_FALSE(toBool("Nein"));
    EXPECT_THROW(toBool("2"), boost::bad_lexical_cast);
    // The whole text has to match a known word, so even a leading blank is refused.
    EXPECT_THROW(toBool(" true"), boost::bad_lexical_cast);
    EXPECT_TRUE(toBool("2", true));
    EXPECT_FALSE(isTrue("2"));
    EXPECT_TRUE(isTrue("YES"));
}

TEST(TextConversionsTest, NumberTextTests) {
    struct Case {
        const char* text;
        bool isUnsigned;
        bool isDecimal;
    };
    const Case cases[] = {
        {" +12 ", true, true},
        {"-", false, true},  // a lone sign counts as a decimal number
        {"1,5", false, true},
        {"", false, false},
        {"1,5,3", false, false},
        {"1.5", false, false},
        {"  ", false, false},
        {"- 7", true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.isUnsigned, isUnsignedNumber(c.text)) << '"' << c.text << '"';
        EXPECT_EQ(c.isDecimal, isDecimalNumber(c.text)) << '"' << c.text << '"';
    }
    EXPECT_TRUE(isAllDigits(""));
    EXPECT_TRUE(hasTwoDecimals("12,50"));
    EXPECT_FALSE(hasTwoDecimals("12,5"));
}

TEST(TextConversionsTest, SignHelpers) {
    struct Case {
        const char* text;
        const char* signedForm;
        // The comma counts towards the width but the sign does not: ",5" gets one zero and "-7"
        // gets two.
        const char* padded3;
        const char* prepared;
        // Surplus leading zeros go, but none is added in front of a bare comma, so ",5" stays
        // while prepareDecimal gives "0,5".
        const char* normalized;
    };
    const Case cases[] = {
        {"+12", "12", "012", "12", "12"},
        {" - 7", "-7", "-007", "-7", "-7"},
        {"", "0", "000", "0", "0"},
        {",5", ",5", "0,5", "0,5", ",5"},
        {"-,5", "-,5", "-0,5", "-0,5", "-,5"},
        {"007", "007", "007", "007", "7"},
        {"000", "000", "000", "000", "0"},
        {"-000", "-000", "-000", "-000", "-0"},
        {"00,50", "00,50", "00,50", "00,50", "0,50"},
        {"-0012,3", "-0012,3", "-0012,3", "-0012,3", "-12,3"},
        {"1234", "1234", "1234", "1234", "1234"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.signedForm, signedText(c.text)) << '"' << c.text << '"';
        EXPECT_EQ(c.padded3, zeroPad(c.text, 3)) << '"' << c.text << '"';
        EXPECT_EQ(c.prepared, prepareDecimal(c.text)) << '"' << c.text << '"';
        EXPECT_EQ(c.normalized, normalizeDecimal(c.text)) << '"' << c.text << '"';
    }
    EXPECT_EQ("05", zeroPad("5", 2));
    EXPECT_EQ("3", prepareDecimal("+ 3"));
}

TEST(TextConversionsTest, TextToNumber) {
    EXPECT_DOUBLE_EQ(-1.5, toDouble(" -1,5 "));
    EXPECT_DOUBLE_EQ(12.0, toDouble("12"));
    EXPECT_DOUBLE_EQ(0.5, toDouble(",5"));
    EXPECT_THROW(toDouble("1.5"), boost::bad_lexical_cast);
    EXPECT_DOUBLE_EQ(0.0, toDouble("-"));  // a lone sign reads as zero
    EXPECT_DOUBLE_EQ(7.0, toDouble("x", 7.0));
    EXPECT_DOUBLE_EQ(0.0, toDoubleOrZero("abc"));
    EXPECT_DOUBLE_EQ(2.25, toDoubleOrZero("2,25"));
    EXPECT_FLOAT_EQ(2.5f, toFloat("2,5"));
    EXPECT_FLOAT_EQ(1.0f, toFloat("", 1.0f));
    // Fifty nines are about 1e50, which fits a double but not a float, so the range check throws.
    EXPECT_THROW(toFloatInRange(std::string(50, '9')), std::bad_cast);
    EXPECT_EQ(-12, toInt64("-12,9"));
    EXPECT_EQ(7, toInt64("+7"));
    EXPECT_EQ(0, toInt64("x"));
    EXPECT_EQ(42, atoiText("  42abc"));
    EXPECT_EQ(0, atoiText("abc"));
    // Twenty nines exceed even a 64-bit long, so this expects the largest int after strtol has
    // clamped the value.
    EXPECT_EQ(std::numeric_limits<int>::max(), atoiText("99999999999999999999"));
}

}  // namespace
}  // namespace kivo::util
