#pragma once
// Core comparisons of the rule language on numbers, dates and texts, the
// pattern test, and the date-range value. The entry points of the rule-run
// context fold the operand flags into the result of these.

#include <string>
#include <vector>

#include "rules/engine/kontext/regel_status.h"
#include "rules/engine/kontext/tagesnummer.h"
#include "rules/engine/validation_logger.h"

namespace palvexrules_21_0 {

class RationalNumber;

// Operator codes of the generated rules; 6 and 7 are not assigned.
struct Vergleichsoperator {
    static constexpr int GROESSER = 0;
    static constexpr int UNGLEICH = 1;
    static constexpr int KLEINER = 2;
    static constexpr int GLEICH = 3;
    static constexpr int GROESSER_GLEICH = 4;
    static constexpr int KLEINER_GLEICH = 5;
    // a and b differ by more than 10, 5, 2 or 1.
    static constexpr int TOLERANZ_10 = 8;
    static constexpr int TOLERANZ_5 = 9;
    static constexpr int TOLERANZ_2 = 10;
    static constexpr int TOLERANZ_1 = 11;
};

// A null operand gives false before the operator is looked at; an unassigned
// operator throws std::runtime_error.
bool vergleicheRationaleZahlen(int operatorCode, const RationalNumber& a, const RationalNumber& b);
// regelPfad only appears in the error message of an unassigned operator.
bool vergleicheTagesnummern(const std::string& regelPfad, int operatorCode, Tagesnummer a, Tagesnummer b);
// Texts allow only == and !=; an empty operand gives false.
bool vergleicheTexte(int operatorCode, const std::string& a, const std::string& b);
// 0 when the whole text does not match the expression, 2 when it matches or
// either text is empty.
RegelStatus passtNichtZuMuster(const std::string& text, const std::string& muster);

class DatumBereich {
public:
    // Throws std::runtime_error when start or end is not-a-date-time.
    DatumBereich(Tagesnummer anfang, Tagesnummer ende, const ValidationLogger& logger);

    Tagesnummer getAnfang() const { return anfang; }
    Tagesnummer getEnde() const { return ende; }
    // The start is not after the end.
    bool isGueltig() const;
    // Both valid and sharing at least one day (touching ends count).
    bool ueberschneidet(const DatumBereich& other) const;
    bool ueberschneidetEinen(const std::vector<DatumBereich>& bereiche) const;

private:
    Tagesnummer anfang;
    Tagesnummer ende;
    ValidationLogger logger;
};

}  // namespace palvexrules_21_0
