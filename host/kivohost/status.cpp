/*
 * Turns an answer code and the step that gave it into an exit status and a printed line. One
 * static table holds the meanings; bedeutung scans it, and both exitStatus and zusammenfassung go
 * through that lookup, so the status and the line for a code come from the same row. The code does
 * not say how many findings there were: zaehleFunde counts them in a result document, and
 * zusammenfassung takes the number as an argument.
 */
#include "kivohost/status.h"

namespace kivo::kivohost {

namespace {

// Rows of the table store the address of these constants, so they must have static storage; a
// pointer to a local value would dangle.
const Schritt LESEN = Schritt::Lesen;
const Schritt PRUEFEN = Schritt::Pruefen;
const Schritt DRUCKEN = Schritt::Drucken;

}  // namespace

const std::vector<CodeBedeutung>& codetabelle() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The umlauts in the texts are single ISO-8859-15 bytes.
    static const std::vector<CodeBedeutung> tabelle{
        {0, nullptr, "keine Fehler", EXIT_ERFOLG},
        {610001002, nullptr, "Fehler gefunden", EXIT_FUNDE},
        {610001001, &LESEN, "Nutzdaten nicht lesbar", EXIT_ABGEWIESEN},
        {610001001, &PRUEFEN, "Nutzdaten nicht lesbar", EXIT_ABGEWIESEN},
        {610001001, &DRUCKEN, "PDF-Erstellung fehlgeschlagen", EXIT_INTERN},
        {610001008, nullptr, "keine Auswahllisten-Daten", EXIT_ABGEWIESEN},
        {610001017, nullptr, "keine Nutzdatenliste im Vorgang", EXIT_INTERN},
        {610001018, nullptr, "Operation nicht angeboten", EXIT_INTERN},
        {610001032, nullptr, "Interner Fehler", EXIT_INTERN},
        {610001038, nullptr, "Empf\xE4nger im Transferheader ung\xFC" "ltig", EXIT_ABGEWIESEN},
        {610001044, nullptr, "Jahr passt nicht zur Anmeldung", EXIT_ABGEWIESEN},
        {610001865, nullptr, "Nutzdatenticket mehrfach vergeben", EXIT_ABGEWIESEN},
        {610001866, nullptr, "Version des Nutzdatenheaders verschieden", EXIT_ABGEWIESEN},
        {610001867, nullptr, "Empf\xE4nger in verschiedenen Bundesl\xE4ndern", EXIT_ABGEWIESEN},
        {610301006, nullptr, "kein lesbares XML", EXIT_ABGEWIESEN},
        {610301106, nullptr, "unerwartetes Element", EXIT_ABGEWIESEN},
        {610301109, nullptr, "mehrere Nutzdaten-Elemente in einem Block", EXIT_ABGEWIESEN},
        {610301252, nullptr, "kein DatenTeil", EXIT_ABGEWIESEN},
        {720000001, nullptr, "Druckvorlage unlesbar", EXIT_INTERN},
        {720000002, nullptr, "Druckklasse unbekannt", EXIT_INTERN},
        {720000003, nullptr, "ung\xFC" "ltiger Name der PDF-Datei", EXIT_INTERN},
        {720000004, nullptr, "PDF kann nicht gezeichnet werden", EXIT_INTERN},
        {720000005, nullptr, "PDF-Datei kann nicht geschrieben werden", EXIT_EINGABE},
    };
    return tabelle;
}

CodeBedeutung bedeutung(int code, Schritt schritt) {
    for (const CodeBedeutung& zeile : codetabelle()) {
        // The first match wins, so a row bound to a step must stand before a null row of the same
        // code. 610001001 with Schritt::Drucken passes over the Lesen and Pruefen rows and ends at
        // the PDF text.
        if (zeile.code == code && (zeile.nurBei == nullptr || *zeile.nurBei == schritt)) return zeile;
    }
    // The code is handed back unchanged, so the summary can still show it: 42 gives "unbekannter
    // Code" with EXIT_INTERN.
    return {code, nullptr, "unbekannter Code", EXIT_INTERN};
}

int exitStatus(int code, Schritt schritt) { return bedeutung(code, schritt).status; }

std::size_t zaehleFunde(const std::string& ergebnisdokument) {
    static const std::string element = "<FehlerRegelpruefung>";
    std::size_t anzahl = 0;
    // Matches the bare start tag only; the closing tag has a slash and is not counted. The search
    // resumes behind each hit.
    for (std::size_t stelle = ergebnisdokument.find(element); stelle != std::string::npos;
         stelle = ergebnisdokument.find(element, stelle + element.size())) {
        ++anzahl;
    }
    return anzahl;
}

namespace {

const char* erledigt(Schritt schritt) {
    switch (schritt) {
        case Schritt::Lesen: return "gelesen";
        case Schritt::Pruefen: return "geprueft, keine Fehler";
        case Schritt::Drucken: return "gedruckt";
        // Leaves the switch for the return below. Without a default, a compiler's switch warning
        // can point out a new Schritt that has no case.
        case Schritt::Auswahlliste: break;
    }
    return "beantwortet";
}

// Reached only for statuses other than EXIT_ERFOLG and EXIT_FUNDE, which zusammenfassung handles
// first.
const char* art(int status) {
    switch (status) {
        case EXIT_EINGABE: return "nicht geschrieben";
        case EXIT_ABGEWIESEN: return "abgewiesen";
        default: return "interner Fehler";
    }
}

}  // namespace

std::string zusammenfassung(const std::string& name, int code, Schritt schritt, std::size_t funde) {
    const CodeBedeutung zeile = bedeutung(code, schritt);
    if (zeile.status == EXIT_ERFOLG) return name + ": " + erledigt(schritt);
    // The only line that uses funde: 610001002 with 4 gives "x.xml: 4 Fehler".
    if (zeile.status == EXIT_FUNDE) return name + ": " + std::to_string(funde) + " Fehler";
    return name + ": " + art(zeile.status) + " (" + std::to_string(code) + ": " + zeile.text + ")";
}

}  // namespace kivo::kivohost
