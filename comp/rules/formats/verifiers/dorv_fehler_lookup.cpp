/*
 * Supplies the error texts of transfer mode by overriding two lookups of the default class. Each
 * first looks for a text of its own, by number in a table or by one key, and otherwise hands the
 * call to the base class, which also decides what happens with unknown ids. The texts come back
 * with their placeholders unfilled.
 */
#include "rules/formats/verifiers/dorv_fehler_lookup.h"

namespace palvexrules_21_0 {

namespace {

struct FormalText {
    int fehlerId;
    const char* text;
};

// Umlauts are single Latin-1 bytes. The literal is split after \xDF because a hex escape takes
// every hex digit that follows, and the "e" of "er" is one. Some ids share a text, such as 20, 31
// and 43, and each has a row of its own.
const FormalText dorvFormaleTexte[] = {
    {7, "Feld '$%1$': Unzul\xE4ssiges Vorzeichen. Werte d\xFCrfen keine Vorzeichen enthalten."},
    {8, "Feld '$%1$': Unzul\xE4ssiges Vorzeichen. Der Wert 0 sowie positive Werte d\xFCrfen kein Vorzeichen enthalten."},
    {10, "Feld '$%1$': Unzul\xE4ssiges Vorzeichen. Der Wert 0 sowie positive Werte d\xFCrfen kein Vorzeichen enthalten."},
    {15, "Der im Feld '$%1$' enthaltene Wert muss gr\xF6\xDF" "er als 0 sein."},
    {16, "Der im Feld '$%1$' enthaltene Wert muss ungleich 0 sein."},
    {20, "Der im Feld '$%1$' enthaltene Wert muss gr\xF6\xDF" "er oder gleich %13 sein."},
    {21, "Der im Feld '$%1$' enthaltene Wert muss kleiner oder gleich %14 sein."},
    {22, "Feld '$%1$': Volle Geldbetr\xE4ge d\xFCrfen keinen Punkt, Leerzeichen oder Komma enthalten."},
    {23, "Feld '$%1$': Unzul\xE4ssiges Vorzeichen. Geldbetr\xE4ge d\xFCrfen kein Vorzeichen enthalten."},
    {24, "Feld '$%1$': Unzul\xE4ssiges Vorzeichen. Der Betrag 0 sowie positive Betr\xE4ge d\xFCrfen kein Vorzeichen enthalten."},
    {25, "Feld '$%1$': Unzul\xE4ssiges Vorzeichen. Der Betrag 0 sowie positive Betr\xE4ge d\xFCrfen kein Vorzeichen enthalten."},
    {31, "Der im Feld '$%1$' enthaltene Wert muss gr\xF6\xDF" "er oder gleich %13 sein."},
    {32, "Der im Feld '$%1$' enthaltene Wert muss kleiner oder gleich %14 sein."},
    {35, "Feld '$%1$': Unzul\xE4ssiges Vorzeichen. Geldbetr\xE4ge d\xFCrfen kein Vorzeichen enthalten."},
    {36, "Feld '$%1$': Unzul\xE4ssiges Vorzeichen. Der Betrag 0%1000 sowie positive Betr\xE4ge d\xFCrfen kein Vorzeichen enthalten."},
    {37, "Feld '$%1$': Unzul\xE4ssiges Vorzeichen. Der Betrag 0%1000 sowie positive Betr\xE4ge d\xFCrfen kein Vorzeichen enthalten."},
    {43, "Der im Feld '$%1$' enthaltene Wert muss gr\xF6\xDF" "er oder gleich %13 sein."},
    {44, "Der im Feld '$%1$' enthaltene Wert muss kleiner oder gleich %14 sein."},
    {48, "Der im Feld '$%1$' enthaltene Wert darf nur '%13' (f\xFCr Ja) oder '%14' (f\xFCr Nein) sein."},
    {49, "Der im Feld '$%1$' enthaltene Wert darf nur '%13' (f\xFCr Ja) sein."},
};

const char* const dorvBundessteuernummerText =
    "Feld '$%1$': Die angegebene Bundessteuernummer ist ung\xFCltig.";

// Created when the library is loaded.
const DefaultFehlerLookup& dorvFehlerLookupBeimLaden = getDorvFehlerLookup();

}  // namespace

// The id plays no part for this key: 0 and 301 give the same text. The key is compared exactly,
// including case.
std::string DorvFehlerLookup::getFehlertext(const std::string& errorKey, int fehlerId) const {
    if (errorKey == ungueltigeBundessteuernummer) {
        return dorvBundessteuernummerText;
    }
    return DefaultFehlerLookup::getFehlertext(errorKey, fehlerId);
}

// The ids have gaps, so the table is scanned; 9, for example, has no row and gets the default
// text.
std::string DorvFehlerLookup::getFormalFehlertext(int fehlerId) const {
    for (const FormalText& eintrag : dorvFormaleTexte) {
        if (eintrag.fehlerId == fehlerId) {
            return eintrag.text;
        }
    }
    return DefaultFehlerLookup::getFormalFehlertext(fehlerId);
}

// The object is made on the first call and then shared; callers see just the base type and reach
// the overrides through virtual calls.
const DefaultFehlerLookup& getDorvFehlerLookup() {
    static const DorvFehlerLookup lookup;
    return lookup;
}

}  // namespace palvexrules_21_0
