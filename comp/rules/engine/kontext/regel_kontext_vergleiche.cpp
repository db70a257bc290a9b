// The comparison entry points and membership tests of the rule-run context.

#include "rules/engine/kontext/feld_muster.h"
#include "rules/engine/kontext/regel_kontext.h"
#include "rules/engine/kontext/vergleiche.h"

namespace palvexrules_21_0 {

namespace {

// Combines a plain comparison result with the flags of the operands read before it. An unusable
// operand forces GILT_NICHT, an empty one lowers GILT to GILT_MIT_LEERWERT. The flags are cleared
// on every path, so that the next comparison starts fresh.
RegelStatus mitLesestatus(bool ok, Lesestatus& lesestatus) {
    RegelStatus status = GILT_NICHT;
    if (ok && !lesestatus.isUnbrauchbarGelesen()) {
        status = lesestatus.isLeerwertGelesen() ? GILT_MIT_LEERWERT : GILT;
    }
    lesestatus.loesche();
    return status;
}

}  // namespace

// The core comparison runs first: when it throws, the flags stay as they were.
RegelStatus RegelKontext::vergleicheZahl(int operatorCode, const RationalNumber& a, const RationalNumber& b) {
    return mitLesestatus(vergleicheRationaleZahlen(operatorCode, a, b), lesestatus);
}

// The current rule is passed along only for the error text of an unknown operator code.
RegelStatus RegelKontext::vergleicheDatum(int operatorCode, Tagesnummer a, Tagesnummer b) {
    return mitLesestatus(vergleicheTagesnummern(aktuelleRegel, operatorCode, a, b), lesestatus);
}

RegelStatus RegelKontext::vergleicheText(int operatorCode, const std::string& a, const std::string& b) {
    return mitLesestatus(vergleicheTexte(operatorCode, a, b), lesestatus);
}

// An empty value is never a member and is caught before it would be parsed as a number. The flags
// are dropped without being consulted, so the result is GILT or GILT_NICHT only.
RegelStatus RegelKontext::zahlInMenge(const Kombination& kombination, const std::string& text,
                                      const std::set<RationalNumber>& menge) {
    const std::string wert = wertText(parseIdentifier(kombination, text));
    const bool enthalten = !wert.empty() && menge.count(RationalNumber(wert)) != 0;
    lesestatus.loesche();
    return enthalten ? GILT : GILT_NICHT;
}

// Unlike in zahlInMenge, an empty value is looked up as well and holds if the set contains the
// empty string.
RegelStatus RegelKontext::textInMenge(const Kombination& kombination, const std::string& text,
                                      const std::set<std::string>& menge) {
    const std::string wert = wertText(parseIdentifier(kombination, text));
    const bool enthalten = menge.count(wert) != 0;
    lesestatus.loesche();
    return enthalten ? GILT : GILT_NICHT;
}

// Absence needs a usable value: an empty one fails here, and a read flagged as unusable is turned
// into GILT_NICHT by mitLesestatus. Otherwise a faulty field would pass as "not in the set".
RegelStatus RegelKontext::zahlNichtInMenge(const Kombination& kombination, const std::string& text,
                                           const std::set<RationalNumber>& menge) {
    const std::string wert = wertText(parseIdentifier(kombination, text));
    const bool nichtEnthalten = !wert.empty() && menge.count(RationalNumber(wert)) == 0;
    return mitLesestatus(nichtEnthalten, lesestatus);
}

// Follows zahlNichtInMenge, but compares the exact text, so different spellings of a number count
// as different values.
RegelStatus RegelKontext::textNichtInMenge(const Kombination& kombination, const std::string& text,
                                           const std::set<std::string>& menge) {
    const std::string wert = wertText(parseIdentifier(kombination, text));
    const bool nichtEnthalten = !wert.empty() && menge.count(wert) == 0;
    return mitLesestatus(nichtEnthalten, lesestatus);
}

}  // namespace palvexrules_21_0
