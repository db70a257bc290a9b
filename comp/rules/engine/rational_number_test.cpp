/*
 * Checks RationalNumber and its two helper functions through their public results. Most cases
 * compare the text of toString(), which shows the stored numerator and denominator and so also
 * proves the reduction; others look at the invalid flag or the comparison result. The limits of 64
 * bits are approached from both sides, because overflow must show as an invalid number and not as
 * a wrong one.
 */
#include "rules/engine/rational_number.h"

#include <limits>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace palvexrules_21_0 {
namespace {

// bruch is the reduced fraction that the text must turn into, written as toString() without
// arguments gives it.
struct TextFall {
    const char* text;
    const char* bruch;
};

// Characters other than digits, separators and "-" are passed over, so even a text without digits
// gives a valid 0. Zeros before or after the significant digits may exceed 64 bits as long as the
// reduced fraction fits.
TEST(RationalNumberTest, ReadsTextsDigitByDigit) {
    const TextFall faelle[] = {
        {"12,50", "25/2"},
        {"-0,5", "-1/2"},
        {"0,5-", "-1/2"},
        {"+7", "7"},
        {"", "0"},
        {"abc", "0"},
        {"0,00", "0/100"},
        {"1.234,56", "3858/3125"},  // thousands separators are not recognised: 1.23456
        {"1,2,3", "123/100"},       // a second decimal point changes nothing
        {"9223372036854775807", "9223372036854775807"},
        {"0000000000000000000000001", "1"},  // leading zeros do not overflow
        {"0,50000000000000000000", "1/2"},   // nor do trailing zeros of the fraction
        {"0,00000000000000000000", "0"},
    };
    for (const TextFall& fall : faelle) {
        const RationalNumber zahl(fall.text);
        EXPECT_FALSE(zahl.isUngueltig()) << fall.text;
        EXPECT_EQ(zahl.toString(), fall.bruch) << fall.text;
    }
}

// The denominator of a zero tells how many decimals were read, but must not influence comparisons:
// 0/100 and 0/1 have equal cross products.
TEST(RationalNumberTest, ZeroKeepsItsDenominatorYetEqualsZero) {
    const RationalNumber null("0,00");
    EXPECT_EQ(null.toString(), "0/100");
    EXPECT_TRUE(null == RationalNumber(0));
    EXPECT_FALSE(null < 0);
    EXPECT_TRUE(null >= 0);
}

// The pairs have different denominators, so the path over the common divisor is used: 1/2 + 1/3
// becomes 3/6 + 2/6 = 5/6, and 5/6 - 1/3 becomes 3/6, reduced to 1/2.
TEST(RationalNumberTest, ArithmeticIsExactAndReduced) {
    RationalNumber summe(1, 3);
    summe += RationalNumber(1, 6);
    EXPECT_EQ(summe.toString(), "1/2");

    RationalNumber a(1, 2);
    a += RationalNumber(1, 3);
    EXPECT_EQ(a.toString(), "5/6");

    RationalNumber differenz(5, 6);
    differenz -= RationalNumber(1, 3);
    EXPECT_EQ(differenz.toString(), "1/2");

    RationalNumber produkt(2, 3);
    produkt *= RationalNumber(3, 4);
    EXPECT_EQ(produkt.toString(), "1/2");

    // The sign ends up in the numerator, whichever argument carried it.
    EXPECT_EQ(RationalNumber(3, -4).toString(), "-3/4");
    EXPECT_EQ(RationalNumber(-10, 4).toString(), "-5/2");
}

// One printing case: the value as text, the arguments of toString and the expected output.
struct RundungsFall {
    const char* wert;
    int kommastellen;
    int modus;
    const char* text;
};

// Halves are tried with both signs, as mode 0 moves them away from zero: 2,5 gives 3 and -2,5
// gives -3. Modes 1 and 2 follow the number line instead, so -1,29 becomes -1,2 in mode 1. Values
// that become zero print without a minus, and mode 7 behaves as mode 0.
TEST(RationalNumberTest, PrintsRoundedInEveryMode) {
    const RundungsFall faelle[] = {
        {"2,5", 0, 0, "3"},       {"-2,5", 0, 0, "-3"},     {"0,125", 2, 0, "0,13"},
        {"-0,004", 2, 0, "0,00"}, {"3,5", 0, 0, "4"},       {"1,25", 1, 0, "1,3"},
        {"1,24", 1, 0, "1,2"},    {"-1,25", 1, 0, "-1,3"},  {"1,21", 1, 1, "1,3"},
        {"-1,29", 1, 1, "-1,2"},  {"1,29", 1, 2, "1,2"},    {"-1,21", 1, 2, "-1,3"},
        {"1,2", 1, 0, "1,2"},     {"1,2", 1, 1, "1,2"},     {"1,2", 1, 2, "1,2"},
        {"1,25", 1, 7, "1,3"},    {"5", 2, 0, "5,00"},      {"-0,5", 0, 1, "0"},
    };
    for (const RundungsFall& fall : faelle) {
        EXPECT_EQ(RationalNumber(fall.wert).toString(fall.kommastellen, fall.modus), fall.text)
            << fall.wert << " " << fall.kommastellen << " " << fall.modus;
    }
    // Fractions without a finite decimal form: 100 / 3 leaves rest 1, and twice that is below 3,
    // so 33 stays; 200 / 3 leaves rest 2, and 4 reaches 3, so 66 becomes 67.
    EXPECT_EQ(RationalNumber(1, 3).toString(2, 0), "0,33");
    EXPECT_EQ(RationalNumber(2, 3).toString(2, 0), "0,67");
    EXPECT_EQ(RationalNumber(-2, 3).toString(2, 0), "-0,67");
    EXPECT_EQ(RationalNumber(7, 2).toString(0, 0), "4");
}

// 2,345 rounds to 2,35, which is stored reduced as 47/20 and not as 235/100.
TEST(RationalNumberTest, RoundsInPlace) {
    RationalNumber zahl("2,345");
    zahl.runde(2, 0);
    EXPECT_EQ(zahl.toString(), "47/20");
    EXPECT_TRUE(zahl.isNormalisiert());
}

// Cutting shows in the last digit: 2/3 ends in 6 where rounding would give 7, and 7/2 without
// decimals gives 3.
TEST(RationalNumberTest, FormatiereCutsInsteadOfRounding) {
    EXPECT_EQ(RationalNumber(2, 3).formatiere(3), "0,666");
    EXPECT_EQ(RationalNumber(-1, 2).formatiere(2), "-0,50");
    EXPECT_EQ(RationalNumber(7, 2).formatiere(0), "3");
}

// Both bounds of the decimal places are tested, and the message must name the method that was
// called, not the shared check.
TEST(RationalNumberTest, RefusesNegativeAndTooManyDecimalPlaces) {
    RationalNumber zahl("1,5");
    try {
        zahl.runde(-1, 0);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Fehlerhafter Aufruf: die Methode RationalNumber::runde darf nicht mit einem negativen Wert "
                     "f\xFCr 'kommastellen' aufgerufen werden.");
    }
    try {
        (void)zahl.toString(-1, 0);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Fehlerhafter Aufruf: die Methode RationalNumber::toString darf nicht mit einem negativen Wert "
                     "f\xFCr 'kommastellen' aufgerufen werden.");
    }
    try {
        zahl.runde(19, 0);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Fehlerhafter Aufruf: die Methode RationalNumber::runde darf nicht mit einem Wert gr\xF6\xDF"
                     "er als 18 f\xFCr 'kommastellen' aufgerufen werden.");
    }
    // Printing refuses 19 places just as rounding does, while 18 is still accepted.
    EXPECT_THROW((void)zahl.toString(19, 0), std::runtime_error);
    // Also shows that the refused calls to runde left the number at 1,5, as the check comes before
    // any change.
    EXPECT_EQ(zahl.toString(18, 0), "1,500000000000000000");
}

// Both numbers store 5, so the flag alone must decide these results.
TEST(RationalNumberTest, InvalidNumbersPropagateAndStayUnordered) {
    RationalNumber ungueltig(5);
    ungueltig.setUngueltig(true);
    const RationalNumber gueltig(5);

    EXPECT_EQ(ungueltig.toString(2, 0), "Ung\xFCltiger Wert");
    EXPECT_EQ(ungueltig.toString(), "Ung\xFCltiger Wert");
    EXPECT_FALSE(ungueltig == gueltig);
    EXPECT_FALSE(ungueltig < gueltig);
    EXPECT_FALSE(gueltig < ungueltig);
    EXPECT_FALSE(ungueltig < 6);
    // Being greater or equal is not the opposite of being less here: an invalid number answers
    // false to both.
    EXPECT_FALSE(ungueltig >= 5);

    RationalNumber andereUngueltige(5);
    andereUngueltige.setUngueltig(true);
    // Two invalid numbers are equal here because their stored fractions are equal too.
    EXPECT_TRUE(ungueltig == andereUngueltige);

    RationalNumber summe(1);
    // The flag passes from the right operand to a result that started valid.
    summe += ungueltig;
    EXPECT_TRUE(summe.isUngueltig());
    RationalNumber differenz(1);
    differenz -= ungueltig;
    EXPECT_TRUE(differenz.isUngueltig());
    RationalNumber produkt(1);
    produkt *= ungueltig;
    EXPECT_TRUE(produkt.isUngueltig());
}

// A zero denominator does not throw; the number is built and marked invalid, even for 0 over 0.
TEST(RationalNumberTest, DenominatorZeroGivesAnInvalidNumber) {
    const RationalNumber zahl(3, 0);
    EXPECT_TRUE(zahl.isUngueltig());
    EXPECT_EQ(zahl.toString(), "Ung\xFCltiger Wert");
    EXPECT_EQ(zahl.toString(2, 0), "Ung\xFCltiger Wert");
    EXPECT_TRUE(RationalNumber(0, 0).isUngueltig());
}

TEST(RationalNumberTest, ResultsBeyondSixtyFourBitsAreInvalid) {
    // 2^63 is one above the largest numerator; the largest itself is accepted among the text
    // cases.
    EXPECT_TRUE(RationalNumber("9223372036854775808").isUngueltig());
    EXPECT_TRUE(RationalNumber("12345678901234567890").isUngueltig());
    // The numerator is 1, so nothing can be reduced and the power of ten below it is too large.
    EXPECT_TRUE(RationalNumber("0,0000000000000000000001").isUngueltig());
    // Refused although std::int64_t can hold it, because the permitted range is symmetric around
    // 0.
    EXPECT_TRUE(RationalNumber(std::numeric_limits<std::int64_t>::min()).isUngueltig());

    RationalNumber produkt(std::int64_t(4294967296LL));  // 2^32
    produkt *= RationalNumber(std::int64_t(2147483648LL));  // 2^31: exactly 2^63
    EXPECT_TRUE(produkt.isUngueltig());

    RationalNumber summe(std::numeric_limits<std::int64_t>::max());
    summe += RationalNumber(1);
    EXPECT_TRUE(summe.isUngueltig());

    RationalNumber differenz(-std::numeric_limits<std::int64_t>::max());
    differenz -= RationalNumber(2);
    EXPECT_TRUE(differenz.isUngueltig());

    // The denominator is close to 2^31 after the first step and 2^62 after the second, which still
    // fits; the third multiplication takes it to about 2^93.
    RationalNumber nenner(1, 2147483647);
    nenner *= RationalNumber(1, 2147483647);
    nenner *= RationalNumber(1, 2147483647);
    EXPECT_TRUE(nenner.isUngueltig());

    // An intermediate beyond 64 bits is fine when the reduced result fits.
    RationalNumber gross(std::numeric_limits<std::int64_t>::max());
    gross *= RationalNumber(3, 3);
    EXPECT_FALSE(gross.isUngueltig());
    RationalNumber gekuerzt(1, 1000000000);
    // The exact product is 10^18 over 10^9 and reduces to 10^9.
    gekuerzt *= RationalNumber(std::int64_t(1000000000000000000LL));
    EXPECT_EQ(gekuerzt.toString(), "1000000000");
}

TEST(RationalNumberTest, ComparesWithoutOverflow) {
    const RationalNumber gross(std::numeric_limits<std::int64_t>::max());
    const RationalNumber kleiner(std::numeric_limits<std::int64_t>::max() - 1);
    EXPECT_TRUE(kleiner < gross);
    EXPECT_FALSE(gross < kleiner);

    // The two differ by about 2 * 10^-19, less than a double can resolve near 1. The cross
    // products differ by exactly 1, which is enough for an exact order.
    const RationalNumber a(2147483646, 2147483647);
    const RationalNumber b(2147483645, 2147483646);
    EXPECT_TRUE(b < a);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(a < a);
}

// For negative values truncation moves up, -3,5 to -3, where rounding down would give -4.
TEST(RationalNumberTest, GanzzahlTruncatesTowardZero) {
    EXPECT_EQ(RationalNumber(7, 2).ganzzahl(), 3);
    EXPECT_EQ(RationalNumber(-7, 2).ganzzahl(), -3);
    EXPECT_EQ(RationalNumber("0,00").ganzzahl(), 0);
}

TEST(RationalNumberTest, HelperFunctions) {
    EXPECT_EQ(ggT(12, 18), 6u);
    EXPECT_EQ(ggT(-12, 18), 6u);
    EXPECT_EQ(ggT(0, 18), 0u);
    // The result 2^63 is beyond the signed range, so it shows that the function returns an
    // unsigned value.
    EXPECT_EQ(ggT(std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::min()),
              9223372036854775808ULL);
    EXPECT_EQ(zehnHoch(0), 1);
    EXPECT_EQ(zehnHoch(-3), 1000);
    EXPECT_EQ(zehnHoch(18), 1000000000000000000LL);
    EXPECT_THROW(zehnHoch(19), std::runtime_error);
    // The smallest int has no positive counterpart, so it must be refused before its sign is
    // dropped.
    EXPECT_THROW(zehnHoch(std::numeric_limits<int>::min()), std::runtime_error);
}

}  // namespace
}  // namespace palvexrules_21_0
