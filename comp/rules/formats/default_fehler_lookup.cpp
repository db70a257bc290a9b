/*
 * Translates error ids into German message texts held in two constant tables. A formal id indexes
 * its table directly, while a verifier error is found by scanning the other table for a row that
 * fits both key and id. Id 0 gives an empty text in both methods, and an id or combination without
 * an entry throws std::runtime_error. The texts are returned with placeholders such as %1 or %7
 * still in them, so they have to be filled afterwards. Because the methods are virtual, a derived
 * lookup can supply other wording behind the same calls.
 */
#include "rules/formats/default_fehler_lookup.h"

#include <stdexcept>

namespace palvexrules_21_0 {

namespace {

// One row of the verifier table. Rows are tried from top to bottom and the first fit wins, so a
// row with id 0 has to stand below rows with specific ids of the same key, or it would hide them.
// As the table stands, a key has either a single row with id 0 or only rows with specific ids.
struct VerifierText {
    // Compared byte for byte with the caller's key. One key contains \xE4 and \xFC, the
    // single-byte Latin-1 codes of two umlauts, so the same key passed in UTF-8 would not match
    // its row.
    const char* errorKey;
    // 0 is free to serve as the wildcard because getFehlertext answers a requested id of 0 before
    // it looks at the rows.
    int fehlerId;  // 0: every non-zero id
    // Umlauts and sharp s are written as Latin-1 escapes. A hex escape swallows every hex digit
    // that follows it, so a literal is cut in two where the next letter is one of a to f: in
    // "gr\xF6\xDF" "er" the cut keeps the e out of the \xDF escape. The formal texts below follow
    // the same rule.
    const char* text;
};

// Formal error texts by id; index 0 is the empty text of id 0. Ids whose
// text equals another id's are written out again so the table reads by id.
const char* const kFormaleTexte[] = {
    /*  0 */ "",
    /*  1 */ "Das Feld '$%1$' darf nur einen ganzzahligen Wert enthalten.",
    /*  2 */ "Das Feld '$%1$' muss vom Format '0%10%2' mit genau %3 Nachkommastellen sein. Leerzeichen oder %12 sind nicht zul\xE4ssig.",
    /*  3 */ "Das Feld '$%1$' muss vom Format '0%10%2' oder '-0%10%2' mit genau %3 Nachkommastellen sein. Leerzeichen oder %12 sind nicht zul\xE4ssig.",
    /*  4 */ "Das Feld '$%1$' muss eine Zahl mit %3 bis %4 Nachkommastellen sein. Leerzeichen oder %12 sind nicht zul\xE4ssig.",
    /*  5 */ "Das Feld '$%1$' muss eine Zahl sein. Leerzeichen oder %12 sind nicht zul\xE4ssig.",
    /*  6 */ "Das Feld '$%1$' darf nur maximal %7 Stellen umfassen.",
    /*  7 */ "Feld '$%1$': Unzul\xE4ssiges Vorzeichen. Werte m\xFCssen ohne Vorzeichen eingetragen werden.",
    /*  8 */ "Feld '$%1$': Unzul\xE4ssiges Vorzeichen. Der Wert 0 sowie positive Werte m\xFCssen ohne Vorzeichen eingetragen werden.",
    /*  9 */ "Das Feld '$%1$' darf nur einen ganzzahligen Wert enthalten.",  // as 1
    /* 10 */ "Feld '$%1$': Unzul\xE4ssiges Vorzeichen. Der Wert 0 sowie positive Werte m\xFCssen ohne Vorzeichen eingetragen werden.",  // as 8
    /* 11 */ "Das Feld '$%1$' darf maximal %5 Vorkommastellen enthalten.",
    /* 12 */ "Das Feld '$%1$' darf maximal %5 Vorkommastellen und ein negatives Vorzeichen enthalten.",
    /* 13 */ "Das Feld '$%1$' darf maximal %5 Stellen enthalten.",
    /* 14 */ "Das Feld '$%1$' darf maximal %5 Stellen und ein negatives Vorzeichen enthalten.",
    /* 15 */ "Der im Feld '$%1$' eingegebene Wert muss gr\xF6\xDF" "er als 0 sein.",
    /* 16 */ "Der im Feld '$%1$' eingegebene Wert muss ungleich 0 sein.",
    /* 17 */ "Im Feld '$%1$' sind f\xFChrende Nullen nicht zul\xE4ssig.",
    /* 18 */ "Das Feld '$%1$' muss mindestens %6 Zeichen enthalten.",
    /* 19 */ "Das Feld '$%1$' darf maximal %7 Zeichen enthalten.",
    /* 20 */ "Der im Feld '$%1$' eingegebene Wert muss gr\xF6\xDF" "er oder gleich %13 sein.",
    /* 21 */ "Der im Feld '$%1$' eingegebene Wert muss kleiner oder gleich %14 sein.",
    /* 22 */ "Feld '$%1$': Volle Geldbetr\xE4ge m\xFCssen ohne Punkt, Leerzeichen oder Komma eingetragen werden.",
    /* 23 */ "Feld '$%1$': Unzul\xE4ssiges Vorzeichen. Geldbetr\xE4ge m\xFCssen ohne Vorzeichen eingetragen werden.",
    /* 24 */ "Feld '$%1$': Unzul\xE4ssiges Vorzeichen. Der Betrag 0 sowie positive Betr\xE4ge m\xFCssen ohne Vorzeichen eingetragen werden.",
    /* 25 */ "Feld '$%1$': Unzul\xE4ssiges Vorzeichen. Der Betrag 0 sowie positive Betr\xE4ge m\xFCssen ohne Vorzeichen eingegeben werden.",
    /* 26 */ "Das Feld '$%1$' darf maximal %5 Stellen enthalten.",  // as 13
    /* 27 */ "Das Feld '$%1$' darf maximal %5 Stellen und ein negatives Vorzeichen enthalten.",  // as 14
    /* 28 */ "Im Feld '$%1$' sind f\xFChrende Nullen nicht zul\xE4ssig.",  // as 17
    /* 29 */ "Das Feld '$%1$' muss mindestens %6 Zeichen enthalten.",  // as 18
    /* 30 */ "Das Feld '$%1$' darf maximal %7 Zeichen enthalten.",  // as 19
    /* 31 */ "Der im Feld '$%1$' eingegebene Wert muss gr\xF6\xDF" "er oder gleich %13 sein.",  // as 20
    /* 32 */ "Der im Feld '$%1$' eingegebene Wert muss kleiner oder gleich %14 sein.",  // as 21
    /* 33 */ "Feld '$%1$': Geldbetr\xE4ge m\xFCssen vom Format '0%1000' mit genau 2 Nachkommastellen sein. Leerzeichen oder %12 sind nicht zul\xE4ssig.",
    /* 34 */ "Feld '$%1$': Geldbetr\xE4ge m\xFCssen vom Format '0%1000' oder '-0%1000' mit genau 2 Nachkommastellen sein. Leerzeichen oder %12 sind nicht zul\xE4ssig.",
    /* 35 */ "Feld '$%1$': Unzul\xE4ssiges Vorzeichen. Geldbetr\xE4ge m\xFCssen ohne Vorzeichen eingetragen werden.",  // as 23
    /* 36 */ "Feld '$%1$': Unzul\xE4ssiges Vorzeichen. Der Betrag 0%1000 sowie positive Betr\xE4ge m\xFCssen ohne Vorzeichen eingetragen werden.",
    /* 37 */ "Feld '$%1$': Unzul\xE4ssiges Vorzeichen. Der Betrag 0%1000 sowie positive Betr\xE4ge m\xFCssen ohne Vorzeichen eingegeben werden.",
    /* 38 */ "Das Feld '$%1$' darf maximal %5 Vorkommastellen enthalten.",  // as 11
    /* 39 */ "Das Feld '$%1$' darf maximal %5 Vorkommastellen und ein negatives Vorzeichen enthalten.",  // as 12
    /* 40 */ "Im Feld '$%1$' sind f\xFChrende Nullen nicht zul\xE4ssig.",  // as 17
    /* 41 */ "Das Feld '$%1$' muss mindestens %6 Zeichen enthalten.",  // as 18
    /* 42 */ "Das Feld '$%1$' darf maximal %7 Zeichen enthalten.",  // as 19
    /* 43 */ "Der im Feld '$%1$' eingegebene Wert muss gr\xF6\xDF" "er oder gleich %13 sein.",  // as 20
    /* 44 */ "Der im Feld '$%1$' eingegebene Wert muss kleiner oder gleich %14 sein.",  // as 21
    /* 45 */ "Das Feld '$%1$' muss mindestens %6 Zeichen enthalten.",  // as 18
    /* 46 */ "Das Feld '$%1$' darf maximal %7 Zeichen enthalten.",  // as 19
    /* 47 */ "Das Feld '$%1$' darf keine Zeilenumbr\xFC" "che enthalten.",
    /* 48 */ "'$%1$': Unzul\xE4ssiges Zeichen: Es darf nur '%13' (f\xFCr Ja) oder '%14' (f\xFCr Nein) eingetragen werden.",
    /* 49 */ "'$%1$': Unzul\xE4ssiges Zeichen: Es darf nur '%13' (f\xFCr Ja) eingetragen werden.",
    /* 50 */ "Das Datum im Feld '$%1$' ist nicht g\xFCltig. (Erforderliches Format: %7).",
    /* 51 */ "Das Datum im Feld '$%1$' darf nicht vor dem Jahr 1900 liegen. (Erforderliches Format: %7).",
    /* 52 */ "'$%1$': Es wurde '00' f\xFCr den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss.",
    /* 53 */ "'$%1$': Es wurde '0' f\xFCr den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss.",
    /* 54 */ "'$%1$': Es wurde '0000' f\xFCr das Jahr spezifiziert, obwohl eine Jahresangabe erfolgen muss.",
    /* 55 */ "'$%1$': Es wurde '00' f\xFCr den Monat spezifiziert, daher muss '00' f\xFCr den Tag spezifiziert werden.",
    /* 56 */ "'$%1$': Es wurde '0' f\xFCr den Monat spezifiziert. Dies ist nicht zul\xE4ssig.",
    /* 57 */ "'$%1$': Es wurde '0000' f\xFCr das Jahr spezifiziert, daher muss '00' f\xFCr den Tag und '00' f\xFCr den Monat spezifiziert werden.",
    /* 58 */ "'$%1$': Es wurde '0' f\xFCr den Monat spezifiziert, obwohl eine genaue Monatsangabe oder die Angabe '00' erfolgen muss.",
    /* 59 */ "'$%1$': Es wurde '0' f\xFCr den Tag spezifiziert, obwohl eine genaue Tagesangabe oder die Angabe '00' erfolgen muss.",
    /* 60 */ "'$%1$': Es wurde '0' f\xFCr den Tag spezifiziert, obwohl die Angabe '00' erfolgen muss.",
    /* 61 */ "'$%1$': Es wurde '0' f\xFCr den Monat spezifiziert, obwohl die Angabe '00' erfolgen muss.",
    /* 62 */ "Der Datumsbereich im Feld '$%1$' ist nicht g\xFCltig. (Erforderliches Format: %7).",
    /* 63 */ "Der Datumsbereich im Feld '$%1$' beschreibt kein g\xFCltiges Datumsintervall, da das Ende des Datumsbereiches vor dem Anfang des Datumsbereiches liegt. (Erforderliches Format: %7).",
    /* 64 */ "Datumsangaben f\xFCr das Feld '$%1$' d\xFCrfen nicht vor dem Jahr 1900 liegen. (Erforderliches Format: %7).",
    /* 65 */ "Die Untergrenze f\xFCr den Beginn des Wirtschaftsjahres ist das Jahr 1960.",
    /* 66 */ "Die Obergrenze f\xFCr das Ende des Wirtschaftsjahres ist das Ende des aktuellen Erhebungszeitraums (aktueller Veranlagungszeitraum + 1).",
    /* 67 */ "Das Wirtschaftsjahr kann maximal ein Jahr umfassen.",
    /* 68 */ "Das Jahr in dem das Wirtschaftsjahr endet kann nicht vor dem Jahr liegen, in dem das Wirtschaftsjahr beginnt.",
};

// Verifier texts in lookup order; id 0 in a row answers every non-zero id.
const VerifierText kVerifierTexte[] = {
    {"ungueltigeEmail", 0, "Feld '$%1$': ung\xFCltige E-Mail-Adresse."},
    {"ungueltigeIBAN", 601, "Feld '$%1$': Ung\xFCltige IBAN: IBAN muss aus zweistelligem L\xE4ndercode gefolgt von zweistelliger Pr\xFC" "fziffer gefolgt von der Basic Bank Account Number bestehen."},
    {"ungueltigeIBAN", 602, "Feld '$%1$': Ung\xFCltige IBAN: Der angegebene L\xE4ndercode ist ung\xFCltig oder wird aktuell im PALVEX-Verfahren nicht unterst\xFCtzt."},
    {"ungueltigeIBAN", 603, "Feld '$%1$': Ung\xFCltige IBAN: Die angegebene IBAN entspricht nicht dem f\xFCr das angegebene Land definierten formalen Aufbau der IBAN."},
    {"ungueltigeIBAN", 604, "Feld '$%1$': Ung\xFCltige IBAN: Die Pr\xFC" "fziffernberechnung zur angegebenen IBAN f\xFChrt zu einer abweichenden Pr\xFC" "fziffer."},
    {"ungueltigeBIC", 101, "Feld '$%1$': Ung\xFCltiger BIC: Der formale Aufbau des angegebenen BIC ist ung\xFCltig."},
    {"ungueltigeBIC", 102, "Feld '$%1$': Ung\xFCltiger BIC: Der angegebene L\xE4ndercode ist ung\xFCltig oder wird aktuell im PALVEX-Verfahren nicht unterst\xFCtzt."},
    {"ungueltigesDatumMMJJ", 0, "Das Datum im Feld '$%1$' ist nicht g\xFCltig. (Erforderliches Format: MM.JJ)."},
    {"ungueltigesDatumTTMMJJ", 0, "Das Datum im Feld '$%1$' ist nicht g\xFCltig. (Erforderliches Format: TT.MM.JJ)."},
    {"ungueltigeIDNummer", 0, "Feld '$%1$': Ung\xFCltige Identifikationsnummer."},
    {"ungueltigeUStIDNr", 901, "Feld '$%1$': Ung\xFCltige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ung\xFCltig. Die UStIDNr muss mit zwei Gro\xDF" "buchstaben beginnen, dem L\xE4nderk\xFCrzel. Die folgenden Zeichen k\xF6nnen Kleinbuchstaben, Gro\xDF" "buchstaben oder Ziffern, jedoch keine Leerzeichen, keine Sonderzeichen und keine Umlaute sein."},
    {"ungueltigeUStIDNr", 902, "Feld '$%1$': Ung\xFCltige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ung\xFCltig. In Deutschland muss die UStIDNr nach dem zweistelligen L\xE4nderk\xFCrzel genau 9 Zeichen enthalten."},
    {"ungueltigeUStIDNr", 903, "Feld '$%1$': Ung\xFCltige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ung\xFCltig. Die UStIDNr muss nach dem zweistelligen L\xE4nderk\xFCrzel mindestens 5 Zeichen enthalten."},
    {"ungueltigeUStIDNr", 904, "Feld '$%1$': Ung\xFCltige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ung\xFCltig. Die UStIDNr darf nach dem zweistelligen L\xE4nderk\xFCrzel maximal 12 Zeichen enthalten."},
    {"ungueltigeUStIDNr", 905, "Feld '$%1$': Ung\xFCltige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer ist ung\xFCltig."},
    {"ungueltigeSteuernummer", 0, "Feld '$%1$': Sie haben eine ung\xFCltige Steuernummer angegeben."},
    {"ungueltigeBundesfinanzamtsnummer", 201, "Feld '$%1$': Ung\xFCltige Bundesfinanzamtsnummer: Der formale Aufbau der angegebenen Bundesfinanzamtsnummer ist ung\xFCltig. Die Bundesfinanzamtsnummer ist als vierstellige Zahl anzugeben."},
    {"ungueltigeBundesfinanzamtsnummer", 202, "Feld '$%1$': Ung\xFCltige Bundesfinanzamtsnummer: Die Bundesfinanzamtsnummer ist ung\xFCltig oder wird aktuell im PALVEX-Verfahren nicht unterst\xFCtzt."},
    {"ungueltigesL\xE4nderk\xFCrzel", 0, "Feld '$%1$': Ung\xFCltiges L\xE4nderk\xFCrzel: Das L\xE4nderk\xFCrzel ist ung\xFCltig oder wird aktuell im PALVEX-Verfahren nicht unterst\xFCtzt."},
    {"ungueltigeBundessteuernummer", 0, "Feld '$%1$': Sie haben eine ung\xFCltige Bundessteuernummer angegeben."},
};

// Has to equal the last index of kFormaleTexte, whose rows run from 0 to 68. A row added at the
// end stays unreachable until this is raised, and raising it without a row would let
// getFormalFehlertext read past the array. New rows belong at the end, since the position of a row
// is its id and an insertion would shift the later ids to other texts.
constexpr int kHoechsteFormaleId = 68;

}  // namespace

// Searches the verifier rows in order. For ("ungueltigeIBAN", 603) the e-mail row fails on the
// key, the rows 601 and 602 fail on the id, and the row 603 supplies the text. For
// ("ungueltigeIBAN", 605) the key fits four rows but no id does, so the loop runs out and the call
// throws. ("ungueltigeEmail", 7) is answered by the first row, whose id is 0.
std::string DefaultFehlerLookup::getFehlertext(const std::string& errorKey, int fehlerId) const {
    // Runs before the key is looked at, so an unknown key with id 0 gives an empty text and does
    // not throw.
    if (fehlerId == 0) return std::string();
    for (const VerifierText& zeile : kVerifierTexte) {
        if (errorKey != zeile.errorKey) continue;
        // A fitting key with a different id does not end the search, because a later row may hold
        // the same key with the requested id.
        if (zeile.fehlerId == 0 || zeile.fehlerId == fehlerId) return zeile.text;
    }
    // The message names both parts of the combination and ends in a line break; the tests compare
    // it in full, line break included.
    throw std::runtime_error("Unbekannte Kombination aus errorKey '" + errorKey +
                             "' und fehlerId '" + std::to_string(fehlerId) + "'\n");
}

// Uses the id as the array index. Ids that share a wording, such as 1 and 9, have rows of their
// own, so no mapping step is needed, but a change to one text does not reach its twin and the
// tests expect some of these pairs to stay equal.
std::string DefaultFehlerLookup::getFormalFehlertext(int fehlerId) const {
    // Both ends are checked because a plain array does not check its index: -1 and 69 throw, 0 and
    // 68 are the outermost ids that pass.
    if (fehlerId < 0 || fehlerId > kHoechsteFormaleId) {
        throw std::runtime_error("Unbekannte fehlerId '" + std::to_string(fehlerId) + "'\n");
    }
    // Builds a new std::string from the literal, so callers can fill placeholders in their copy
    // without touching the table.
    return kFormaleTexte[fehlerId];
}

const DefaultFehlerLookup& getDefaultFehlerLookup() {
    // Constructed on the first call and kept until the program ends, so the returned reference
    // stays valid between calls. Since C++11 the initialisation of a local static is thread-safe.
    static const DefaultFehlerLookup lookup;
    return lookup;
}

}  // namespace palvexrules_21_0
