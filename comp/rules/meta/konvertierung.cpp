/*
 * Translates between conversion kinds and their text names through one table that both directions
 * search from the top: by text when parsing, by code when naming. Since the table is searched and
 * not indexed, its order need not follow the enum's numbering. A kind without a row can be neither
 * parsed nor named; both functions then throw.
 */
#include "rules/meta/konvertierung.h"

#include <stdexcept>

namespace palvexrules_21_0 {

namespace {

struct ArtName {
    Konvertierungsart art;
    const char* name;
};

// In the order in which texts are compared.
const ArtName artNamen[] = {
    {NONE, "NONE"},
    {RUNDEN, "RUNDEN"},
    {AUFRUNDEN, "AUFRUNDEN"},
    {ABRUNDEN, "ABRUNDEN"},
    {TRUNCATE, "TRUNCATE"},
    {VORZEICHEN_WECHSEL, "VORZEICHEN_WECHSEL"},
    {AUFRUNDEN_UND_VORZEICHEN_WECHSEL, "AUFRUNDEN_UND_VORZEICHEN_WECHSEL"},
    {RUNDEN_UND_VORZEICHEN_WECHSEL, "RUNDEN_UND_VORZEICHEN_WECHSEL"},
    {ABRUNDEN_UND_VORZEICHEN_WECHSEL, "ABRUNDEN_UND_VORZEICHEN_WECHSEL"},
    {FOLGE_JAHR, "FOLGE_JAHR"},
    {WERTE_ZUORDNUNG, "WERTE_ZUORDNUNG"},
    {KONSTANTE_ZUORDNUNG, "KONSTANTE_ZUORDNUNG"},
};

// Folds a to z only, independent of the locale; other bytes, such as umlauts, must match exactly.
char gross(char zeichen) {
    return (zeichen >= 'a' && zeichen <= 'z') ? static_cast<char>(zeichen - 'a' + 'A') : zeichen;
}

// The length test keeps vergleich[i] in range and rejects near matches: "RUNDEN " has 7 characters
// against 6.
bool gleichOhneGrossKlein(const std::string& text, const char* name) {
    const std::string vergleich(name);
    if (text.size() != vergleich.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (gross(text[i]) != gross(vergleich[i])) return false;
    }
    return true;
}

}  // namespace

Konvertierungsart parseKonvertierungsart(const std::string& text) {
    if (text.empty()) return NONE;
    for (const ArtName& eintrag : artNamen) {
        if (gleichOhneGrossKlein(text, eintrag.name)) return eintrag.art;
    }
    throw std::runtime_error("Die Konvertierungsart '" + text + "' wird nicht unterst\xFCtzt.");
}

std::string konvertierungsartName(Konvertierungsart art) {
    for (const ArtName& eintrag : artNamen) {
        if (eintrag.art == art) return eintrag.name;
    }
    throw std::runtime_error("Unbekannte KovnertierungsArt.");
}

}  // namespace palvexrules_21_0
