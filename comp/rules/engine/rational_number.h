#pragma once
// Exact decimal number of the rule language: a reduced fraction of two signed
// 64-bit integers with an invalid (null) flag. Amounts are compared and
// rounded without binary floating-point error.
//
// Every result is computed exactly with 128-bit intermediates; a result whose
// reduced numerator or denominator does not fit into 64 bits makes the number
// invalid instead of wrapping around; valid numerators stay within
// -(2^63 - 1) and 2^63 - 1, so negating one never overflows. A denominator of
// 0 also makes the number invalid.

#include <cstdint>
#include <string>

namespace palvexrules_21_0 {

class RationalNumber {
public:
    // 0 over 1, valid.
    RationalNumber();
    // Digits accumulate, the first "." or "," starts the decimals, a "-"
    // anywhere makes the number negative, every other character is skipped.
    explicit RationalNumber(const std::string& text);
    RationalNumber(int wert);
    RationalNumber(std::int64_t wert);
    // A negative denominator moves its sign to the numerator.
    RationalNumber(int zaehler, int nenner);
    RationalNumber(const RationalNumber& other);
    RationalNumber& operator=(const RationalNumber& other) = default;

    // Reduces by the greatest common divisor; without force only when not yet reduced.
    void normalisiere(bool erzwungen = false);

    RationalNumber& operator+=(const RationalNumber& o);
    RationalNumber& operator-=(const RationalNumber& o);
    RationalNumber& operator*=(RationalNumber o);

    // A valid and an invalid number are neither ordered nor equal.
    bool operator<(const RationalNumber& o) const;
    bool operator==(const RationalNumber& o) const;
    bool operator!=(const RationalNumber& o) const { return !(*this == o); }
    bool operator<(int wert) const;
    bool operator>=(int wert) const;

    // Rounds in place to kommastellen decimals. Modes: 0 half away from zero,
    // 1 toward plus infinity, 2 toward minus infinity, any other value as 0.
    RationalNumber& runde(int kommastellen, int modus);
    // Rounded copy written as fixed-point text with "," as decimal separator.
    std::string toString(int kommastellen, int modus) const;
    // Numerator and, unless the denominator is 1, "/" and the denominator.
    std::string toString() const;
    // Fixed-point text with the fraction digits cut, not rounded.
    std::string formatiere(int kommastellen) const;

    // Numerator divided by denominator, truncated toward zero; ignores the invalid flag.
    std::int64_t ganzzahl() const;
    RationalNumber& setUngueltig(bool ungueltig);

    std::int64_t getZaehler() const { return zaehler; }
    std::int64_t getNenner() const { return nenner; }
    bool isNormalisiert() const { return normalisiert; }
    bool isUngueltig() const { return ungueltig; }

private:
    // Stores an exact 128-bit fraction (denominator positive), reduced; invalid
    // when it does not fit.
    void setzeExakt(__int128 neuerZaehler, __int128 neuerNenner);

    std::int64_t zaehler;
    std::int64_t nenner;
    bool normalisiert;
    bool ungueltig;
};

// Greatest common divisor of the absolute values (binary method); 0 when either is 0.
std::uint64_t ggT(std::int64_t a, std::int64_t b);

// 10 to the power of |k|; |k| above 18 does not fit into 64 bits and is refused.
std::int64_t zehnHoch(int k);

// The largest number of decimal places that rounding and printing accept.
const int MAX_KOMMASTELLEN = 18;

}  // namespace palvexrules_21_0
