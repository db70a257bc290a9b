/*
 * Reads, calculates, compares, rounds and prints fractions. Results are formed as 128-bit
 * fractions and handed to setzeExakt, which reduces them, checks the range and stores them; the
 * stored denominator therefore stays at 1 or above and can be divided by. When a result does not
 * fit, only the invalid flag is set and the old fraction stays. Calculating and rounding never
 * clear that flag; setUngueltig and assignment can. Printing with decimals rounds a copy and then
 * cuts its digits.
 */
#include "rules/engine/rational_number.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace palvexrules_21_0 {

namespace {

using Int128 = __int128;
using UInt128 = unsigned __int128;

// Any mode other than these two rounds half away from zero.
const int MODUS_AUFRUNDEN = 1;
const int MODUS_ABRUNDEN = 2;

// Used as limit on both sides, so -2^63 is refused although 64 bits could hold it.
const Int128 INT64_GRENZE = std::numeric_limits<std::int64_t>::max();

bool istZiffer(char c) { return c >= '0' && c <= '9'; }
int ziffernWert(char c) { return c - '0'; }
bool istGerade(UInt128 n) { return (n & 1) == 0; }

// Negates in unsigned arithmetic, which is defined even for the smallest signed value, whose
// positive counterpart has no signed form.
UInt128 betrag(Int128 n) { return n < 0 ? UInt128(0) - UInt128(n) : UInt128(n); }

// Binary method; 0 when either value is 0.
UInt128 ggTBetraege(UInt128 a, UInt128 b) {
    // Zero counts as even however often it is halved, so the loops below would never end on it.
    if (a == 0 || b == 0) {
        return 0;
    }
    int gemeinsameZweier = 0;
    while (istGerade(a) && istGerade(b)) {
        a >>= 1;
        b >>= 1;
        ++gemeinsameZweier;
    }
    // Common factors of two are already counted, so those left in one value alone cannot belong to
    // the result. From here on a stays odd.
    while (istGerade(a)) {
        a >>= 1;
    }
    while (b != 0) {
        while (istGerade(b)) {
            b >>= 1;
        }
        if (a > b) {
            const UInt128 t = a;
            a = b;
            b = t;
        }
        // Both values are odd here and b is not the smaller, so the difference is even and keeps
        // the common divisor. For 12 and 18: halved once to 6 and 9, then a is 3, b goes 9, 6, 3,
        // 0, and 3 shifted back by one gives 6.
        b -= a;
    }
    return a << gemeinsameZweier;
}

// Numerator and denominator of the decimal text before reduction. They are
// accumulated in 128 bits so that trailing or leading zeros beyond 64 bits
// still give the exact value; only a text whose digits leave 128 bits does
// not fit.
struct GeleseneZahl {
    Int128 zaehler = 0;
    Int128 nenner = 1;
    bool negativ = false;
    // Once false it stays false; the caller then ignores the digits gathered so far.
    bool passt = true;
};

// A single pass without any syntax check. Digits extend the numerator and, after the decimal
// separator, the denominator too: "12,50" becomes 1250/100, which the caller reduces to 25/2.
GeleseneZahl leseText(const std::string& text) {
    static const Int128 grenze = Int128(10000000000000000000ULL) * Int128(1000000000000000000LL);  // 10^37
    GeleseneZahl zahl;
    bool kommaGesehen = false;
    for (const char c : text) {
        if (istZiffer(c)) {
            // Checked before multiplying: a numerator below 10^37 becomes at most 10^38 - 1, which
            // is still below the 128-bit limit of about 1.7 * 10^38. The denominator needs its own
            // check because the zeros in "0,000..." leave the numerator at 0.
            if (zahl.zaehler >= grenze || (kommaGesehen && zahl.nenner >= grenze)) {
                zahl.passt = false;
                continue;
            }
            zahl.zaehler = zahl.zaehler * 10 + ziffernWert(c);
            if (kommaGesehen) {
                zahl.nenner *= 10;
            }
        } else if (c == '-') {
            zahl.negativ = true;
        } else if (c == '.' || c == ',') {
            kommaGesehen = true;
        }
    }
    return zahl;
}

// Shared by runde and toString; methode puts the public method's name into the message.
void pruefeKommastellen(int kommastellen, const char* methode) {
    if (kommastellen < 0) {
        throw std::runtime_error(std::string("Fehlerhafter Aufruf: die Methode RationalNumber::") + methode +
                                 " darf nicht mit einem negativen Wert f\xFCr 'kommastellen' aufgerufen werden.");
    }
    if (kommastellen > MAX_KOMMASTELLEN) {
        // The literal is split after \xDF because a hex escape takes in every following hex digit,
        // and the "e" of the next word is one.
        throw std::runtime_error(std::string("Fehlerhafter Aufruf: die Methode RationalNumber::") + methode +
                                 " darf nicht mit einem Wert gr\xF6\xDF" "er als 18 f\xFCr 'kommastellen' "
                                 "aufgerufen werden.");
    }
}

// Needed because std::to_string has no 128-bit overload. Zero is handled apart, as the loop would
// return an empty text; digits come out lowest first and are put in front.
std::string dezimal(UInt128 n) {
    if (n == 0) {
        return "0";
    }
    std::string ziffern;
    while (n != 0) {
        ziffern.insert(ziffern.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
        n /= 10;
    }
    return ziffern;
}

const char* const UNGUELTIGER_WERT = "Ung\xFCltiger Wert";

}  // namespace

// Unsigned result, because two operands of -2^63 have the divisor 2^63, which a signed 64-bit
// value cannot hold.
std::uint64_t ggT(std::int64_t a, std::int64_t b) {
    return static_cast<std::uint64_t>(ggTBetraege(betrag(a), betrag(b)));
}

// The sign of k is dropped, so -3 gives 1000 just as 3 does; the caller decides whether to
// multiply or divide.
std::int64_t zehnHoch(int k) {
    // Stands before the negation below, which would overflow for the smallest int.
    if (k < -MAX_KOMMASTELLEN || k > MAX_KOMMASTELLEN) {
        throw std::runtime_error(
            "Fehlerhafter Aufruf: die Funktion zehnHoch darf nur mit Exponenten von -18 bis 18 aufgerufen werden.");
    }
    const int exponent = k < 0 ? -k : k;
    std::int64_t ergebnis = 1;
    for (int i = 0; i < exponent; ++i) {
        ergebnis *= 10;
    }
    return ergebnis;
}

RationalNumber::RationalNumber() : zaehler(0), nenner(1), normalisiert(true), ungueltig(false) {}

RationalNumber::RationalNumber(const std::string& text)
    : zaehler(0), nenner(1), normalisiert(true), ungueltig(false) {
    const GeleseneZahl zahl = leseText(text);
    // An unreadable size leaves 0/1 with the invalid flag; digits are not partly kept.
    if (!zahl.passt) {
        ungueltig = true;
        return;
    }
    setzeExakt(zahl.negativ ? -zahl.zaehler : zahl.zaehler, zahl.nenner);
}

RationalNumber::RationalNumber(int wert) : zaehler(wert), nenner(1), normalisiert(true), ungueltig(false) {}

// Takes the way through setzeExakt, unlike the int constructor, because a 64-bit value can be
// -2^63, which is outside the permitted range.
RationalNumber::RationalNumber(std::int64_t wert) : zaehler(0), nenner(1), normalisiert(true), ungueltig(false) {
    setzeExakt(wert, 1);
}

RationalNumber::RationalNumber(int zaehler_, int nenner_)
    : zaehler(zaehler_), nenner(1), normalisiert(true), ungueltig(false) {
    if (nenner_ == 0) {
        ungueltig = true;
        return;
    }
    const Int128 z = zaehler_;
    const Int128 n = nenner_;
    // Negating in 128 bits is exact even for the smallest int. 3 over -4 is stored as -3/4.
    setzeExakt(n < 0 ? -z : z, n < 0 ? -n : n);
}

RationalNumber::RationalNumber(const RationalNumber& other)
    : zaehler(other.zaehler), nenner(other.nenner), normalisiert(other.normalisiert), ungueltig(other.ungueltig) {
    if (!normalisiert) {
        normalisiere();
    }
}

// Expects the sign in the numerator and a positive denominator. It may set the invalid flag but
// does not reset it, so callers need not fear reviving an invalid number.
void RationalNumber::setzeExakt(Int128 neuerZaehler, Int128 neuerNenner) {
    // Zero keeps its denominator (0/100 stays 0/100), as the greatest common
    // divisor with 0 counts as 0.
    const UInt128 teiler = ggTBetraege(betrag(neuerZaehler), betrag(neuerNenner));
    if (teiler > 1 && neuerNenner != 1) {
        neuerZaehler /= static_cast<Int128>(teiler);
        neuerNenner /= static_cast<Int128>(teiler);
    }
    // A zero is not reduced, so its denominator may be too large to store, as with twenty decimals
    // of zeros. The value is 0 either way, and 1 as denominator keeps it valid.
    if (neuerZaehler == 0 && neuerNenner > INT64_GRENZE) {
        neuerNenner = 1;
    }
    normalisiert = true;
    // Tested after reducing, so that only the final fraction has to fit, not the intermediate one.
    if (neuerZaehler > INT64_GRENZE || neuerZaehler < -INT64_GRENZE || neuerNenner > INT64_GRENZE ||
        neuerNenner < 1) {
        ungueltig = true;
        return;
    }
    zaehler = static_cast<std::int64_t>(neuerZaehler);
    nenner = static_cast<std::int64_t>(neuerNenner);
}

void RationalNumber::normalisiere(bool erzwungen) {
    if (!erzwungen && normalisiert) {
        return;
    }
    if (nenner == 0) {
        ungueltig = true;
        normalisiert = true;
        return;
    }
    const bool vorherUngueltig = ungueltig;
    setzeExakt(nenner < 0 ? -Int128(zaehler) : Int128(zaehler), nenner < 0 ? -Int128(nenner) : Int128(nenner));
    ungueltig = ungueltig || vorherUngueltig;
}

// An invalid operand on either side makes the result invalid and leaves the stored fraction alone.
RationalNumber& RationalNumber::operator+=(const RationalNumber& o) {
    if (ungueltig || o.ungueltig) {
        ungueltig = true;
        return *this;
    }
    if (nenner == o.nenner) {
        setzeExakt(Int128(zaehler) + o.zaehler, nenner);
        return *this;
    }
    // Dividing by the common divisor gives the smallest common denominator and keeps the products
    // within 128 bits. For 1/3 + 1/6 the divisor is 3, a is 1 and b is 2, so 2 + 1 over 6 reduces
    // to 1/2.
    const Int128 teiler = static_cast<Int128>(ggT(nenner, o.nenner));
    const Int128 a = nenner / teiler;
    const Int128 b = o.nenner / teiler;
    setzeExakt(Int128(zaehler) * b + Int128(o.zaehler) * a, Int128(o.nenner) * a);
    return *this;
}

RationalNumber& RationalNumber::operator-=(const RationalNumber& o) {
    if (ungueltig || o.ungueltig) {
        ungueltig = true;
        return *this;
    }
    if (nenner == o.nenner) {
        setzeExakt(Int128(zaehler) - o.zaehler, nenner);
        return *this;
    }
    const Int128 teiler = static_cast<Int128>(ggT(nenner, o.nenner));
    const Int128 a = nenner / teiler;
    const Int128 b = o.nenner / teiler;
    setzeExakt(Int128(zaehler) * b - Int128(o.zaehler) * a, Int128(o.nenner) * a);
    return *this;
}

RationalNumber& RationalNumber::operator*=(RationalNumber o) {
    if (ungueltig || o.ungueltig) {
        ungueltig = true;
        return *this;
    }
    setzeExakt(Int128(zaehler) * o.zaehler, Int128(nenner) * o.nenner);
    return *this;
}

bool RationalNumber::operator<(const RationalNumber& o) const {
    // Only a mix of valid and invalid is cut off here. Two invalid numbers go on and are ordered
    // by the fractions they still store.
    if (ungueltig != o.ungueltig || this == &o) {
        return false;
    }
    // Cross products of 64-bit values always fit into 128 bits.
    return Int128(zaehler) * o.nenner < Int128(o.zaehler) * nenner;
}

// Equality rests on the order in both directions, so 0/100 equals 0/1 although the stored fields
// differ.
bool RationalNumber::operator==(const RationalNumber& o) const {
    return ungueltig == o.ungueltig && !(*this < o) && !(o < *this);
}

bool RationalNumber::operator<(int wert) const { return *this < RationalNumber(wert); }

// Not written as the negation of "<": that is false for an invalid number, which would then count
// as greater than or equal to everything.
bool RationalNumber::operator>=(int wert) const {
    const RationalNumber andere(wert);
    return andere < *this || *this == andere;
}

// Scales the absolute value by 10^kommastellen, divides, and corrects the quotient from the rest.
// 2,345 is 469/200; for two places 46900 / 200 gives 234, rest 100, and since 200 >= 200 it
// becomes 235/100, stored as 47/20.
RationalNumber& RationalNumber::runde(int kommastellen, int modus) {
    pruefeKommastellen(kommastellen, "runde");
    const bool negativ = zaehler < 0;
    const UInt128 betragZaehler = betrag(zaehler);
    const UInt128 n = static_cast<UInt128>(nenner > 0 ? nenner : 1);
    const UInt128 p = static_cast<UInt128>(zehnHoch(kommastellen));
    UInt128 q = betragZaehler * p / n;
    const UInt128 r = betragZaehler * p % n;
    if (modus == MODUS_AUFRUNDEN) {
        // The quotient is cut toward zero, so only positive values must step up to reach plus
        // infinity; for a negative one the cut already went upward. The other mode mirrors this:
        // -1,21 to one place becomes -1,3.
        if (!negativ && r != 0) {
            ++q;
        }
    } else if (modus == MODUS_ABRUNDEN) {
        if (negativ && r != 0) {
            ++q;
        }
    } else if (2 * r >= n) {
        // The rest scaled to one unit of the next digit is 10 r / n; it rounds
        // up from 5, that is from 2 r >= n.
        ++q;
    }
    const bool vorherUngueltig = ungueltig;
    const Int128 ergebnis = static_cast<Int128>(q);
    setzeExakt(negativ ? -ergebnis : ergebnis, static_cast<Int128>(p));
    ungueltig = ungueltig || vorherUngueltig;
    return *this;
}

std::string RationalNumber::toString(int kommastellen, int modus) const {
    pruefeKommastellen(kommastellen, "toString");
    if (ungueltig || nenner == 0) {
        return UNGUELTIGER_WERT;
    }
    // Rounds a copy, since runde changes its object and this method is const.
    RationalNumber kopie(*this);
    kopie.runde(kommastellen, modus);
    // Rounding can itself leave the range: 100/3 with 18 places needs a numerator of twenty digits
    // over 10^18, which cannot be reduced.
    if (kopie.ungueltig) {
        return UNGUELTIGER_WERT;
    }
    return kopie.formatiere(kommastellen);
}

std::string RationalNumber::toString() const {
    if (ungueltig || nenner == 0) {
        return UNGUELTIGER_WERT;
    }
    std::string text = std::to_string(zaehler);
    if (nenner != 1) {
        text += "/" + std::to_string(nenner);
    }
    return text;
}

std::string RationalNumber::formatiere(int kommastellen) const {
    const UInt128 n = static_cast<UInt128>(nenner > 0 ? nenner : 1);
    const UInt128 betragZaehler = betrag(zaehler);
    // The sign is written apart from the digits because the whole part of -1/2 is 0 and would lose
    // it. A value rounded to 0 has no sign and prints as "0,00".
    std::string text = zaehler < 0 ? "-" : "";
    text += dezimal(betragZaehler / n);
    if (kommastellen > 0) {
        text += ",";
        UInt128 rest = betragZaehler % n;
        for (int i = 0; i < kommastellen; ++i) {
            // Long division, one digit a turn: for 2/3 the rest 2 becomes 20, giving digit 6 and
            // rest 2 again.
            rest *= 10;
            text += static_cast<char>('0' + static_cast<int>(rest / n));
            rest %= n;
        }
    }
    return text;
}

std::int64_t RationalNumber::ganzzahl() const { return nenner == 0 ? 0 : zaehler / nenner; }

RationalNumber& RationalNumber::setUngueltig(bool wert) {
    ungueltig = wert;
    return *this;
}

}  // namespace palvexrules_21_0
