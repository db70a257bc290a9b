/*
 * Computes the check digit expected for twelve digits under four methods and compares it with the
 * given one. Two methods take a plain weighted sum modulo 11 and differ in how the remainder
 * becomes the digit; the other two reduce each product first and complete the total to a multiple
 * of 10. The functions share no state.
 */
#include "rules/formats/verifiers/steuernummer_pruefziffer.h"

#include <cstddef>
#include <cstdint>

namespace palvexrules_21_0 {

namespace {

// Factors and summands come from the host; 64-bit products keep any int
// factor free of overflow.
constexpr std::size_t anzahlStellen = 12;

// Repeats the digit sum until one digit is left: 49 gives 13, then 4. Values below 10 return
// unchanged.
std::int64_t quersummeEinstellig(std::int64_t wert) {
    while (wert >= 10) {
        std::int64_t summe = 0;
        for (std::int64_t rest = wert; rest > 0; rest /= 10) {
            summe += rest % 10;
        }
        wert = summe;
    }
    return wert;
}

// at() throws std::out_of_range when either vector has fewer than twelve elements; further
// elements are ignored.
std::int64_t gewichteteSumme(const std::vector<int>& ziffern, const std::vector<int>& faktoren) {
    std::int64_t summe = 0;
    for (std::size_t i = 0; i < anzahlStellen; ++i) {
        summe += static_cast<std::int64_t>(faktoren.at(i)) * ziffern.at(i);
    }
    return summe;
}

// A sum of 47 gives 3; a sum of 50 gives 0, not 10.
int ergaenzungZehn(std::int64_t summe) {
    const std::int64_t rest = summe % 10;
    return rest == 0 ? 0 : static_cast<int>(10 - rest);
}

}  // namespace

bool pruefe11er(const std::vector<int>& ziffern, int pruefziffer,
                const std::vector<int>& faktoren) {
    const std::int64_t rest = gewichteteSumme(ziffern, faktoren) % 11;
    const std::int64_t erwartet = rest == 0 ? 0 : 11 - rest;
    return erwartet == pruefziffer;
}

bool pruefe11erNRW(const std::vector<int>& ziffern, int pruefziffer,
                   const std::vector<int>& faktoren) {
    // A remainder of 10 equals no single digit, so such a number fails whatever its check digit.
    return gewichteteSumme(ziffern, faktoren) % 11 == pruefziffer;
}

bool pruefeModifiziert11er(const std::vector<int>& ziffern, int pruefziffer,
                           const std::vector<int>& faktoren) {
    std::int64_t summe = 0;
    for (std::size_t i = 0; i < anzahlStellen; ++i) {
        std::int64_t produkt = static_cast<std::int64_t>(faktoren.at(i)) * ziffern.at(i);
        if (produkt >= 10) {
            produkt = produkt % 10 + 1;
        }
        summe += produkt;
    }
    return ergaenzungZehn(summe) == pruefziffer;
}

bool pruefe2er(const std::vector<int>& ziffern, int pruefziffer, const std::vector<int>& faktoren,
               const std::vector<int>& summanden) {
    std::int64_t summe = 0;
    for (std::size_t i = 0; i < anzahlStellen; ++i) {
        // The tens are dropped before weighting: digit 7 with summand 5 gives 2, and factor 8 then
        // makes 16, which counts as 7.
        const std::int64_t stelle =
            (static_cast<std::int64_t>(ziffern.at(i)) + summanden.at(i)) % 10;
        summe += quersummeEinstellig(static_cast<std::int64_t>(faktoren.at(i)) * stelle);
    }
    return ergaenzungZehn(summe) == pruefziffer;
}

}  // namespace palvexrules_21_0
