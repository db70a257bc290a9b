/*
 * Rounds numbers and takes absolute values, for plain numbers, field occurrences and lists. The
 * occurrence and list forms first reduce their input to one number and then use the same rounding
 * or sign code as the value forms. An occurrence without a value counts as 0, whereas a list that
 * does not hold exactly one element gives a number marked invalid.
 */
#include "rules/engine/kontext/rundung.h"

#include <set>
#include <string>

#include "rules/engine/iface/identifier.h"
#include "rules/engine/kontext/regel_kontext.h"

namespace palvexrules_21_0 {

namespace {

// Works on its own copy, so the caller's number stays unchanged. Normalising comes last because
// rounding changes the value.
RationalNumber gerundet(RationalNumber wert, int kommastellen, int modus) {
    wert.runde(kommastellen, modus);
    wert.normalisiere(true);
    return wert;
}

}  // namespace

RationalNumber abrundenOp(RationalNumber wert, int kommastellen) {
    return gerundet(wert, kommastellen, RUNDUNG_ABRUNDEN);
}

RationalNumber aufrundenOP(RationalNumber wert, int kommastellen) {
    return gerundet(wert, kommastellen, RUNDUNG_AUFRUNDEN);
}

RationalNumber rundenOp(RationalNumber wert, int kommastellen) {
    return gerundet(wert, kommastellen, RUNDUNG_RUNDEN);
}

// Changes the caller's number and returns a reference to it, so the argument must outlive the use
// of the result.
RationalNumber& absOp(RationalNumber& wert) {
    if (wert.getZaehler() < 0) {
        // The negation is computed as 0 minus the value: for -3 this is 0 - (-3) = 3. The invalid
        // mark is carried over explicitly, whether it was there before or arose in the
        // subtraction.
        RationalNumber negiert(0);
        negiert -= wert;
        negiert.setUngueltig(wert.isUngueltig() || negiert.isUngueltig());
        wert = negiert;
    }
    wert.normalisiere(true);
    return wert;
}

// The text is tested before parsing, so an occurrence without a value gives a valid 0 and not an
// invalid number.
RationalNumber RegelKontext::rundeFeld(const IIdentifier& feld, int kommastellen, int modus) {
    const std::string text = wertText(feld);
    if (text.empty()) {
        return RationalNumber(0);
    }
    return gerundet(RationalNumber(text), kommastellen, modus);
}

// Only a list with exactly one element has a defined result. The name serves the log message
// alone, which is written only if error logging is enabled.
RationalNumber RegelKontext::rundeListe(const std::set<RationalNumber>& liste, int kommastellen, int modus,
                                        const char* name) {
    if (liste.size() == 1) {
        return gerundet(*liste.begin(), kommastellen, modus);
    }
    if (logger.isErrorEnabled()) {
        logger.error(std::string(name) + "() hat eine leere Liste oder eine Liste mit mehr als einem Element bekommen.");
    }
    // No made-up value: every comparison with a null number gives status 2.
    return RationalNumber(0).setUngueltig(true);
}

RationalNumber RegelKontext::abrundenOp(const IIdentifier& feld, int kommastellen) {
    return rundeFeld(feld, kommastellen, RUNDUNG_ABRUNDEN);
}

RationalNumber RegelKontext::aufrundenOP(const IIdentifier& feld, int kommastellen) {
    return rundeFeld(feld, kommastellen, RUNDUNG_AUFRUNDEN);
}

RationalNumber RegelKontext::rundenOp(const IIdentifier& feld, int kommastellen) {
    return rundeFeld(feld, kommastellen, RUNDUNG_RUNDEN);
}

RationalNumber RegelKontext::absOp(const IIdentifier& feld) {
    const std::string text = wertText(feld);
    if (text.empty()) {
        return RationalNumber(0);
    }
    RationalNumber wert(text);
    // The qualification is needed because the member functions called absOp hide the free one. The
    // returned reference points to the local number and is copied into the result before that
    // number goes away.
    return palvexrules_21_0::absOp(wert);
}

RationalNumber RegelKontext::abrundenOp(const std::set<RationalNumber>& liste, int kommastellen) {
    return rundeListe(liste, kommastellen, RUNDUNG_ABRUNDEN, "abrundenOp");
}

RationalNumber RegelKontext::aufrundenOP(const std::set<RationalNumber>& liste, int kommastellen) {
    return rundeListe(liste, kommastellen, RUNDUNG_AUFRUNDEN, "aufrundenOP");
}

RationalNumber RegelKontext::rundenOp(const std::set<RationalNumber>& liste, int kommastellen) {
    return rundeListe(liste, kommastellen, RUNDUNG_RUNDEN, "rundenOp");
}

// Set elements are const, and the free absOp changes its argument, so it gets a copy. Lists of any
// other size end as in rundeListe.
RationalNumber RegelKontext::absOp(const std::set<RationalNumber>& liste) {
    if (liste.size() == 1) {
        RationalNumber wert = *liste.begin();
        return palvexrules_21_0::absOp(wert);
    }
    if (logger.isErrorEnabled()) {
        logger.error("absOp() hat eine leere Liste oder eine Liste mit mehr als einem Element bekommen.");
    }
    return RationalNumber(0).setUngueltig(true);
}

}  // namespace palvexrules_21_0
