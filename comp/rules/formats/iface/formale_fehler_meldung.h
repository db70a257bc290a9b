#pragma once
// Reporting of formal errors: placeholder filling and the report into the
// result collector under the rule name "formalePruefung".

#include <string>

namespace palvexrules_21_0 {

class FormatKontext;
class IErgebnis;
class IIdentifier;

// Fills "%1" with the field text and reports through meldeFehler with the
// context's collector, field and no-report flag. Returns meldeFehler's result.
int meldeFormalenFehler(const std::string& errorKey, const std::string& text,
                        const FormatKontext& kontext);

// Reports the error (value error, category 1) unless ohneMeldung is set;
// the collector takes ownership of two clones of the field. Returns 2 for
// the key "testIDNummer", else 1, whether or not it reported.
int meldeFehler(IErgebnis* ergebnis, const std::string& errorKey, const IIdentifier* feld,
                const std::string& text, bool ohneMeldung);

// The text with every "%1" replaced by the field text.
std::string setzeFeldParameter(const std::string& text, const FormatKontext& kontext);
// The key text of the context's field, as the data object writes it.
std::string getFeldText(const FormatKontext& kontext);
// "$Feld.Wert$" becomes the value, then "$Feld$" becomes "$" + field text + "$".
std::string ersetzeFeldPlatzhalter(const std::string& text, const FormatKontext& kontext);

// The formal text of the id, from the transfer-mode lookup when the context
// is in transfer mode.
std::string getFormalFehlertextFuerModus(int fehlerId, const FormatKontext& kontext);
// The same choice for verifier texts.
std::string getFehlertextFuerModus(const std::string& errorKey, int fehlerId,
                                   const FormatKontext& kontext);

}  // namespace palvexrules_21_0
