// Feeds arbitrary text to the exact-decimal reader and runs the arithmetic,
// comparisons, rounding and printing on what it read. Every valid result
// must keep a positive denominator; nothing may overflow.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "rules/engine/rational_number.h"

using palvexrules_21_0::RationalNumber;

namespace {

void pruefeInvariante(const RationalNumber& zahl) {
    if (!zahl.isUngueltig() && zahl.getNenner() < 1) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 2) {
        return 0;
    }
    const int kommastellen = daten[0] % 24 - 2;
    const int modus = daten[1] % 4;
    const std::string text(reinterpret_cast<const char*>(daten + 2), groesse - 2);
    const std::string::size_type mitte = text.size() / 2;

    const RationalNumber a(text.substr(0, mitte));
    const RationalNumber b(text.substr(mitte));
    pruefeInvariante(a);
    pruefeInvariante(b);

    RationalNumber summe(a);
    summe += b;
    RationalNumber differenz(a);
    differenz -= b;
    RationalNumber produkt(a);
    produkt *= b;
    pruefeInvariante(summe);
    pruefeInvariante(differenz);
    pruefeInvariante(produkt);

    // The comparison must agree with the sign of the exact difference.
    if (!a.isUngueltig() && !b.isUngueltig() && !differenz.isUngueltig()) {
        if ((a < b) != (differenz.getZaehler() < 0)) {
            std::abort();
        }
    }
    (void)(a == b);
    (void)produkt.ganzzahl();
    (void)produkt.toString();

    try {
        RationalNumber gerundet(produkt);
        gerundet.runde(kommastellen, modus);
        pruefeInvariante(gerundet);
        (void)summe.toString(kommastellen, modus);
        (void)differenz.formatiere(kommastellen < 0 ? 0 : kommastellen);
    } catch (const std::runtime_error&) {
        // Negative or too many decimal places are refused.
    }
    return 0;
}
