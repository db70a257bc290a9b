#pragma once
// Arithmetic shared by the country validators of VAT identification numbers:
// digit lists, weighted sums, Luhn sums and the ISO 7064 MOD 11,10 check digit.
//
// A non-digit in a digit place has the value -1 and enters the sums with it;
// the rules refuse letters only where they say so. All arithmetic is signed
// 32-bit with truncating division, so a negative sum gives a remainder <= 0.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace palvexrules_21_0 {

class UstIdNrValidatorBase {
public:
    // The value of a decimal digit, else the default.
    static int zifferWert(char zeichen, int standard = -1) { return istZiffer(zeichen) ? zeichen - '0' : standard; }

    // One entry per character: the digit's value, -1 for any other character.
    static std::vector<int> ziffern(const std::string& text);

    // (2x) / 10 + (2x) % 10: the doubling step of the Luhn algorithm.
    static int doppelteQuersumme(int x);

protected:
    // w0*d[ab] + w1*d[ab+1] + ...
    static int gewichteteSumme(const std::vector<int>& d, std::initializer_list<int> gewichte,
                               std::size_t ab = 0);

    // Sum of the first `anzahl` digits where every second one goes through
    // doppelteQuersumme: d0 + q(d1) + d2 + ... when `ersteVerdoppeln` is false,
    // q(d0) + d1 + q(d2) + ... when it is true.
    static int luhnSumme(const std::vector<int>& d, std::size_t anzahl, bool ersteVerdoppeln);

    // (10 - s % 10) % 10, the check digit that completes a sum to a multiple of 10.
    static int ergaenzungZehn(int summe);

    // The ISO 7064 MOD 11,10 check digit of the first `anzahl` digits.
    static int mod11_10Pruefziffer(const std::vector<int>& d, std::size_t anzahl);

    // The characters from `von` to `bis` inclusive.
    static std::string teil(const std::string& text, std::size_t von, std::size_t bis);

    // The text read as a number; boost::bad_lexical_cast when it is none.
    static int zahl(const std::string& text);
    // As zahl, but answers false instead of throwing.
    static bool leseZahl(const std::string& text, int& wert);
    static std::int64_t zahl64(const std::string& text);

    static bool istZiffer(char zeichen) { return zeichen >= '0' && zeichen <= '9'; }
    static bool istGrossbuchstabe(char zeichen) { return zeichen >= 'A' && zeichen <= 'Z'; }
    static bool istBuchstabe(char zeichen);
    static bool nurZiffern(const std::string& text);

    // The number in two digits with a leading zero (0 to 99).
    static std::string zweistellig(int wert);
};

}  // namespace palvexrules_21_0
