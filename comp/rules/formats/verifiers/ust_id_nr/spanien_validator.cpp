#include "rules/formats/verifiers/ust_id_nr/spanien_validator.h"

#include <boost/lexical_cast.hpp>

namespace palvexrules_21_0 {

namespace {

bool istEinesVon(char zeichen, const char* zeichenliste) {
    return zeichen != '\0' && std::string(zeichenliste).find(zeichen) != std::string::npos;
}

// Check letter of a legal person by the value 1 to 10; "0" never matches.
char juristischerPruefbuchstabe(int wert) {
    return wert >= 1 && wert <= 10 ? static_cast<char>('A' + wert - 1) : '0';
}

// Check letter of a personal number by its remainder modulo 23.
char persoenlicherPruefbuchstabe(int rest23) {
    static const char buchstaben[] = "TRWAGMYFPDXBNJZSQVHLCKE";
    return rest23 >= 0 && rest23 < 23 ? buchstaben[rest23] : '0';
}

}  // namespace

// Nine characters: a type letter or digit, seven digits and a check
// character. Companies end in a digit or letter by the Luhn sum of their
// digits; personal numbers (DNI, NIE) end in a letter for the number mod 23.
bool SpanienValidator::pruefe(const std::string& rest) const {
    if (rest.size() != 9 || !nurZiffern(teil(rest, 1, 7))) {
        return false;
    }
    const char erstes = rest[0];
    const char letztes = rest[8];
    if (!istBuchstabe(letztes)) {
        return istZiffer(letztes) && (istEinesVon(erstes, "ABCDEFGHJUV")) && pruefeZiffer(rest);
    }
    if (istEinesVon(erstes, "ABCDEFGHNPQRSW")) {
        return pruefeBuchstabe(rest);
    }
    if (istEinesVon(erstes, "KLMXYZ") || istZiffer(erstes)) {
        return pruefePersonennummer(rest);
    }
    return false;
}

bool SpanienValidator::pruefeZiffer(const std::string& rest) {
    const std::vector<int> d = ziffern(teil(rest, 1, 8));
    return ergaenzungZehn(luhnSumme(d, 7, true)) == d[7];
}

bool SpanienValidator::pruefeBuchstabe(const std::string& rest) {
    const std::vector<int> d = ziffern(teil(rest, 1, 7));
    const int wert = 10 - luhnSumme(d, 7, true) % 10;
    return rest[8] == juristischerPruefbuchstabe(wert);
}

bool SpanienValidator::pruefePersonennummer(const std::string& rest) {
    std::string nummer;
    if (istZiffer(rest[0])) {
        nummer = teil(rest, 0, 7);
    } else {
        nummer = std::string(rest[0] == 'Y' ? "1" : rest[0] == 'Z' ? "2" : "") + teil(rest, 1, 7);
    }
    try {
        return rest[8] == persoenlicherPruefbuchstabe(zahl(nummer) % 23);
    } catch (const boost::bad_lexical_cast&) {
        return false;
    }
}

}  // namespace palvexrules_21_0
