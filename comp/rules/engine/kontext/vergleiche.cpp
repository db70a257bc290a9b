/*
 * Compares numbers, day numbers and texts by operator code, tests texts against patterns and
 * checks date ranges for overlap. Operands without a usable value make a comparison false whatever
 * the operator. Operator codes that do not fit the operand type raise an exception, but only once
 * both operands have proved usable. The date ranges are built on the day number comparison.
 */
#include "rules/engine/kontext/vergleiche.h"

#include <stdexcept>

#include <boost/xpressive/xpressive.hpp>

#include "rules/engine/rational_number.h"

namespace palvexrules_21_0 {

namespace {

std::runtime_error unbekannterOperator(int operatorCode, const std::string& ende) {
    return std::runtime_error("Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <" +
                              std::to_string(operatorCode) + ">" + ende);
}

// The tolerance of codes 8 to 11; 0 for any other code.
int toleranz(int operatorCode) {
    // No tolerance is 0, so callers can use 0 as the sign that the code is not a tolerance code.
    switch (operatorCode) {
        case Vergleichsoperator::TOLERANZ_10: return 10;
        case Vergleichsoperator::TOLERANZ_5: return 5;
        case Vergleichsoperator::TOLERANZ_2: return 2;
        case Vergleichsoperator::TOLERANZ_1: return 1;
        default: return 0;
    }
}

}  // namespace

// An invalid operand makes every operator false, UNGLEICH included. A false result therefore does
// not imply that the opposite operator holds.
bool vergleicheRationaleZahlen(int operatorCode, const RationalNumber& a, const RationalNumber& b) {
    if (a.isUngueltig() || b.isUngueltig()) {
        return false;
    }
    switch (operatorCode) {
        case Vergleichsoperator::GROESSER: return b < a;
        case Vergleichsoperator::UNGLEICH: return a < b || b < a;
        case Vergleichsoperator::KLEINER: return a < b;
        case Vergleichsoperator::GLEICH: return !(a < b) && !(b < a);
        case Vergleichsoperator::GROESSER_GLEICH: return !(a < b);
        case Vergleichsoperator::KLEINER_GLEICH: return !(b < a);
        default: break;
    }
    // All plain operators have returned by now, so a code without a tolerance is unknown.
    const int grenze = toleranz(operatorCode);
    if (grenze == 0) {
        throw unbekannterOperator(operatorCode, "");
    }
    RationalNumber differenz(a);
    differenz -= b;
    // The subtraction can yield an invalid number even from two valid operands, and such a
    // difference must not be compared.
    if (differenz.isUngueltig()) {
        return false;
    }
    if (differenz < 0) {
        RationalNumber negiert(0);
        negiert -= differenz;
        differenz = negiert;
        if (differenz.isUngueltig()) {
            return false;
        }
    }
    // Tolerance codes hold when the operands differ by more than the limit. With TOLERANZ_5, 10
    // and 16 differ by 6 and give true; 10 and 15 differ by exactly 5 and give false.
    return RationalNumber(grenze) < differenz;
}

// A missing date makes even UNGLEICH false. The rule path is used only in the message for an
// unknown code.
bool vergleicheTagesnummern(const std::string& regelPfad, int operatorCode, Tagesnummer a, Tagesnummer b) {
    if (istKeinDatum(a) || istKeinDatum(b)) {
        return false;
    }
    switch (operatorCode) {
        case Vergleichsoperator::GROESSER: return a > b;
        case Vergleichsoperator::UNGLEICH: return a != b;
        case Vergleichsoperator::KLEINER: return a < b;
        case Vergleichsoperator::GLEICH: return a == b;
        case Vergleichsoperator::GROESSER_GLEICH: return a >= b;
        case Vergleichsoperator::KLEINER_GLEICH: return a <= b;
        default:
            throw std::runtime_error("Fehler in Regel <" + regelPfad +
                                     ">: Fehlerhafte Codeerzeugung: Fehlerhafte Codeerzeugung: "
                                     "Unbekannter Vergleichsoperator <" +
                                     std::to_string(operatorCode) + ">\n");
    }
}

// Only equality and inequality are defined for texts. An empty operand makes both false, so two
// empty texts are not equal here.
bool vergleicheTexte(int operatorCode, const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) {
        return false;
    }
    switch (operatorCode) {
        case Vergleichsoperator::UNGLEICH: return a != b;
        case Vergleichsoperator::GLEICH: return a == b;
        case Vergleichsoperator::GROESSER:
        case Vergleichsoperator::KLEINER:
        case Vergleichsoperator::GROESSER_GLEICH:
        case Vergleichsoperator::KLEINER_GLEICH:
            throw std::runtime_error(
                "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
        default: break;
    }
    // Tolerance codes are known but meaningless for texts, so they get a message of their own,
    // apart from that for unknown codes.
    if (toleranz(operatorCode) != 0) {
        throw std::runtime_error("Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Stringparametern");
    }
    throw unbekannterOperator(operatorCode, "\n");
}

// Holds when the text violates the pattern: "12a" against "[0-9]+" gives GILT, "12" gives
// GILT_NICHT. regex_match needs the whole text to fit, not just a part. An empty text or pattern
// gives GILT_NICHT, and a malformed pattern makes compile throw.
RegelStatus passtNichtZuMuster(const std::string& text, const std::string& muster) {
    if (text.empty() || muster.empty()) {
        return GILT_NICHT;
    }
    const boost::xpressive::sregex ausdruck = boost::xpressive::sregex::compile(muster);
    return boost::xpressive::regex_match(text, ausdruck) ? GILT_NICHT : GILT;
}

// Both ends must be real dates. A start after the end is accepted here and shows up only through
// isGueltig().
DatumBereich::DatumBereich(Tagesnummer anfangTag, Tagesnummer endeTag, const ValidationLogger& runLogger)
    : anfang(anfangTag), ende(endeTag), logger(runLogger) {
    if (istKeinDatum(anfang) || istKeinDatum(ende)) {
        throw std::runtime_error("Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
    }
}

// A range of a single day is valid. The rule path can stay empty because the operator code is a
// known one.
bool DatumBereich::isGueltig() const {
    return vergleicheTagesnummern("", Vergleichsoperator::KLEINER_GLEICH, anfang, ende);
}

// Both ends belong to the range, so days 1 to 5 and 5 to 9 overlap: 5 >= 5 and 9 >= 1. A reversed
// range overlaps nothing, which is why both are checked first.
bool DatumBereich::ueberschneidet(const DatumBereich& other) const {
    return isGueltig() && other.isGueltig() &&
           vergleicheTagesnummern("", Vergleichsoperator::GROESSER_GLEICH, ende, other.anfang) &&
           vergleicheTagesnummern("", Vergleichsoperator::GROESSER_GLEICH, other.ende, anfang);
}

// An empty list gives false. If the list contains this range itself, a valid range finds itself,
// so callers must leave it out when they look for others.
bool DatumBereich::ueberschneidetEinen(const std::vector<DatumBereich>& bereiche) const {
    for (const DatumBereich& bereich : bereiche) {
        if (ueberschneidet(bereich)) {
            return true;
        }
    }
    return false;
}

}  // namespace palvexrules_21_0
