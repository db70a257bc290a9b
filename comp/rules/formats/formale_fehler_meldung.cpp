/*
 * Prepares formal error texts for a checking context and reports them to its result object. The
 * context's mode decides which lookup supplies a text; meldeFormalenFehler then puts the field
 * name in for %1 and hands the text to meldeFehler, which records it unless reporting is switched
 * off.
 */
#include "rules/formats/iface/formale_fehler_meldung.h"

#include "rules/engine/iface/daten.h"
#include "rules/engine/iface/ergebnis.h"
#include "rules/engine/iface/identifier.h"
#include "rules/engine/string_helpers.h"
#include "rules/formats/default_fehler_lookup.h"
#include "rules/formats/iface/format_definition.h"

namespace palvexrules_21_0 {

namespace {

constexpr int kWerteFehler = 1;

const DefaultFehlerLookup& lookupFuer(const FormatKontext& kontext) {
    return kontext.isDorvModus() ? getDorvFehlerLookup() : getDefaultFehlerLookup();
}

}  // namespace

int meldeFormalenFehler(const std::string& errorKey, const std::string& text,
                        const FormatKontext& kontext) {
    return meldeFehler(kontext.getErgebnis(), errorKey, kontext.getFeld(),
                       setzeFeldParameter(text, kontext), kontext.isOhneMeldung());
}

// The return code does not depend on whether anything was recorded: with ohneMeldung set or a null
// ergebnis it is still 2 for testIDNummer and 1 for other keys.
int meldeFehler(IErgebnis* ergebnis, const std::string& errorKey, const IIdentifier* feld,
                const std::string& text, bool ohneMeldung) {
    if (!ohneMeldung && ergebnis != nullptr) {
        // The error gets a separate clone for each of its two field arguments, or null for both
        // when there is no field.
        IIdentifier* erstesFeld = feld ? feld->clone() : nullptr;
        IIdentifier* zweitesFeld = feld ? feld->clone() : nullptr;
        ergebnis->addFehler(IFormaleFehlerConstants::formalePruefung, errorKey, erstesFeld,
                            zweitesFeld, text, kWerteFehler);
    }
    return errorKey == IFormaleFehlerConstants::testIDNummer ? 2 : 1;
}

// %1 is also the beginning of %10 to %14, so those have to be filled before this runs.
std::string setzeFeldParameter(const std::string& text, const FormatKontext& kontext) {
    return replaceAll(text, "%1", getFeldText(kontext));
}

std::string getFeldText(const FormatKontext& kontext) {
    // Without data there is no name to look up, and %1 is replaced by nothing.
    if (kontext.getDaten() == nullptr) return std::string();
    return kontext.getDaten()->getZusatzdatenWert(kontext.getFeld());
}

std::string ersetzeFeldPlatzhalter(const std::string& text, const FormatKontext& kontext) {
    const std::string mitWert = replaceAll(text, "$Feld.Wert$", kontext.getWert());
    return replaceAll(mitWert, "$Feld$", "$" + getFeldText(kontext) + "$");
}

std::string getFormalFehlertextFuerModus(int fehlerId, const FormatKontext& kontext) {
    return lookupFuer(kontext).getFormalFehlertext(fehlerId);
}

std::string getFehlertextFuerModus(const std::string& errorKey, int fehlerId,
                                   const FormatKontext& kontext) {
    return lookupFuer(kontext).getFehlertext(errorKey, fehlerId);
}

}  // namespace palvexrules_21_0
