/*
 * Filters reports by their error id before they reach the wrapped collector. Both add methods ask
 * verwerfe first and forward their arguments unchanged only if it returns false.
 */
#include "rules/meta/dorv_ergebnis_impl.h"

#include "rules/formats/iface/formale_fehler_constants.h"

namespace palvexrules_21_0 {

namespace {

// A dropped report's identifiers were handed over to this collector.
bool verwerfe(const std::string& fehlerId, IIdentifier* feld, IIdentifier* zweitesFeld) {
    // The comparison is exact, and on a mismatch both identifiers stay untouched for the wrapped
    // collector. After a match they are deleted, so the caller must return without using them;
    // either may be null.
    if (fehlerId != IFormaleFehlerConstants::testIDNummer) return false;
    delete feld;
    delete zweitesFeld;
    return true;
}

}  // namespace

void DorvErgebnisImpl::addHinweis(const std::string& regel, const std::string& fehlerId,
                                  IIdentifier* feld, IIdentifier* zweitesFeld,
                                  const std::string& text, int fehlerArt) {
    if (verwerfe(fehlerId, feld, zweitesFeld)) return;
    ergebnis->addHinweis(regel, fehlerId, feld, zweitesFeld, text, fehlerArt);
}

void DorvErgebnisImpl::addFehler(const std::string& regel, const std::string& fehlerId,
                                 IIdentifier* feld, IIdentifier* zweitesFeld,
                                 const std::string& text, int fehlerArt) {
    if (verwerfe(fehlerId, feld, zweitesFeld)) return;
    ergebnis->addFehler(regel, fehlerId, feld, zweitesFeld, text, fehlerArt);
}

}  // namespace palvexrules_21_0
