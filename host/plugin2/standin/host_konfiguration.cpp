/*
 * Applies parsed settings entries to a HostKonfiguration and answers lookups that combine several
 * of them. anwenden picks the target by the key's prefix, and the setze functions write the field
 * through tables of member pointers or further prefixes. Errors are thrown as Einstellungsfehler
 * with origin and key, and entries applied before the bad one stay applied. Later entries override
 * earlier ones, while anwendenSchicht first drops the tax-number data of the states a new layer
 * mentions. References between states and overrides for offices and districts are stored as given
 * and resolved on lookup, so their order in the file does not matter.
 */
#include "plugin2/standin/host_konfiguration.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <string_view>

#include "plugin2/standin/ausschlussmuster.h"

namespace kivo::plugin2::standin {

namespace {

[[noreturn]] void fehler(const Eintrag& e, const std::string& text) {
    throw Einstellungsfehler(e.herkunft + ": " + e.schluessel + ": " + text);
}

std::string_view ohneRand(std::string_view text) {
    const std::size_t anfang = text.find_first_not_of(" \t");
    if (anfang == std::string_view::npos) return std::string_view();
    return text.substr(anfang, text.find_last_not_of(" \t") - anfang + 1);
}

// A whole decimal number with optional sign, in the range of int.
bool ganzzahl(std::string_view text, int& wert) {
    // wert is written only on success; the refusals here and below leave it as it was.
    if (text.empty()) return false;
    const bool negativ = text[0] == '-';
    std::size_t i = (negativ || text[0] == '+') ? 1 : 0;
    if (i == text.size()) return false;
    // Up to one past INT_MAX, the magnitude of INT_MIN; anything larger is out of range.
    const long long grenze = static_cast<long long>(INT_MAX) + 1;
    long long betrag = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        betrag = betrag * 10 + (text[i] - '0');
        // Checking after each digit keeps betrag small enough that the next multiplication by 10
        // cannot overflow, however long the text is.
        if (betrag > grenze) return false;
    }
    const long long zahl = negativ ? -betrag : betrag;
    // The loop lets 2147483648 pass for both signs; this accepts it as -2147483648 and refuses it
    // as a positive number.
    if (zahl < INT_MIN || zahl > INT_MAX) return false;
    wert = static_cast<int>(zahl);
    return true;
}

// Blanks around the number are tolerated, but the message quotes the text as it was given.
int zahl(const Eintrag& e, std::string_view text) {
    int wert = 0;
    if (!ganzzahl(ohneRand(text), wert)) fehler(e, "keine ganze Zahl: " + std::string(text));
    return wert;
}

bool wahrheitswert(const Eintrag& e) {
    if (e.wert == "true" || e.wert == "ja") return true;
    if (e.wert == "false" || e.wert == "nein") return false;
    // fehler does not return, so the function needs no return value after it.
    fehler(e, "erwartet true oder false: " + e.wert);
}

// The comma-separated parts of a text, each without blanks around it.
std::vector<std::string_view> teileAnKommas(std::string_view text) {
    // The parts are views into text and are valid as long as the caller's string lives. "1,,2"
    // gives three parts with an empty one in the middle, and an empty text gives one empty part,
    // so the result is never empty.
    std::vector<std::string_view> teile;
    teile.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + 1);
    std::size_t anfang = 0;
    while (true) {
        const std::size_t komma = text.find(',', anfang);
        teile.push_back(ohneRand(text.substr(anfang, komma == std::string_view::npos ? std::string_view::npos : komma - anfang)));
        if (komma == std::string_view::npos) break;
        // A comma at the very end leaves anfang equal to the length, which substr allows; it
        // yields a last empty part.
        anfang = komma + 1;
    }
    return teile;
}

std::vector<std::string> liste(const std::string& text) {
    // Copies the views into strings, so the result no longer depends on text.
    const std::vector<std::string_view> teile = teileAnKommas(text);
    return std::vector<std::string>(teile.begin(), teile.end());
}

std::vector<int> zwoelfZahlen(const Eintrag& e) {
    std::vector<int> zahlen;
    zahlen.reserve(12);
    // An empty part, as after a trailing comma, fails in zahl as no number, before the count is
    // checked.
    for (const std::string_view teil : teileAnKommas(e.wert)) zahlen.push_back(zahl(e, teil));
    if (zahlen.size() != 12) fehler(e, "erwartet 12 Zahlen, gefunden " + std::to_string(zahlen.size()));
    return zahlen;
}

// The number between a key's prefix and the next dot (or its end), with the
// given count of digits.
int nummerIm(const Eintrag& e, const std::string& teil, std::size_t stellen) {
    int wert = 0;
    // The digit test excludes the signs that ganzzahl would accept, and the fixed length keeps one
    // spelling per number: state 5 has to be written "05".
    if (teil.size() != stellen || teil.find_first_not_of("0123456789") != std::string::npos || !ganzzahl(teil, wert)) {
        fehler(e, "erwartet eine " + std::to_string(stellen) + "-stellige Nummer im Schl\xFC" "ssel");
    }
    return wert;
}

bool beginntMit(const std::string& text, std::string_view anfang, std::string& rest) {
    // rest is set on a match only, and is empty when the text equals the prefix. A text shorter
    // than the prefix does not match.
    if (text.compare(0, anfang.size(), anfang) != 0) return false;
    rest = text.substr(anfang.size());
    return true;
}

void teile(const std::string& rest, std::string& erster, std::string& weitere) {
    // Splits at the first dot: "28.ausschluss.1" gives "28" and "ausschluss.1". Without a dot the
    // whole text goes to erster and weitere becomes empty. The outputs must be other strings than
    // rest, because erster is written before rest is read again.
    const std::size_t punkt = rest.find('.');
    erster = rest.substr(0, punkt);
    weitere = punkt == std::string::npos ? std::string() : rest.substr(punkt + 1);
}

void setzeTransfer(Transferdaten& t, const Eintrag& e, const std::string& feld) {
    // The tables map a field name to a pointer to member, so a further text or switch needs one
    // more line here and no new branch. A switch goes through wahrheitswert, a text is stored
    // unchecked.
    static const std::map<std::string, std::string Transferdaten::*> texte{
        {"dateinamenteil", &Transferdaten::dateinamenteil}, {"uebermittlungszeitpunkt", &Transferdaten::uebermittlungszeitpunkt},
        {"herstellerId", &Transferdaten::herstellerId},     {"testmerker", &Transferdaten::testmerker},
        {"hashcode", &Transferdaten::hashcode},             {"versandart", &Transferdaten::versandart},
        {"fusstext", &Transferdaten::fusstext},
    };
    static const std::map<std::string, bool Transferdaten::*> schalter{
        {"signiert", &Transferdaten::signiert},           {"detailErfolg1", &Transferdaten::detailErfolg1},
        {"detailErfolg2", &Transferdaten::detailErfolg2}, {"vorschau", &Transferdaten::vorschau},
        {"teilpruefung", &Transferdaten::teilpruefung},   {"testfall", &Transferdaten::testfall},
    };
    if (const auto text = texte.find(feld); text != texte.end()) {
        t.*(text->second) = e.wert;
    } else if (const auto flag = schalter.find(feld); flag != schalter.end()) {
        t.*(flag->second) = wahrheitswert(e);
    } else {
        fehler(e, "unbekanntes Feld des Transferheaders");
    }
}

std::vector<std::pair<int, int>> bereiche(const Eintrag& e) {
    std::vector<std::pair<int, int>> ergebnis;
    for (const std::string& teil : liste(e.wert)) {
        // "1101-1119" gives the pair 1101 and 1119, and a single number gives a range from itself
        // to itself. A part beginning with a minus has nothing before it and fails in zahl.
        const std::size_t strich = teil.find('-');
        const int von = zahl(e, teil.substr(0, strich));
        const int bis = strich == std::string::npos ? von : zahl(e, teil.substr(strich + 1));
        // The three tests together put both ends within 0 to 9999. Both ends are inclusive, as
        // istFinanzamtBekannt reads them.
        if (von < 0 || bis > 9999 || von > bis) fehler(e, "kein Bereich vierstelliger Nummern: " + teil);
        ergebnis.emplace_back(von, bis);
    }
    return ergebnis;
}

void setzeFinanzamt(Finanzamtseintrag& f, const Eintrag& e, const std::string& feld) {
    // The numbers are indices into texte and have to agree with the setter table in fuelle, which
    // reads the array by position.
    static const std::map<std::string, int> namen{{"name", 1},         {"namenszusatz", 2}, {"adresszeile1", 3},
                                                  {"adresszeile2", 4}, {"adresszeile3", 5}};
    std::string rest;
    if (const auto name = namen.find(feld); name != namen.end()) {
        f.texte[name->second] = e.wert;
    } else if (beginntMit(feld, "text", rest)) {
        const int nummer = zahl(e, rest);
        // Texts 1 to 5 are reachable by their names only, so "text3" is refused. The upper bound
        // also protects the array access below.
        if (nummer < 6 || nummer > 30) fehler(e, "Texte 6 bis 30");
        f.texte[nummer] = e.wert;
    } else if (feld == "kennzeichenA") {
        f.kennzeichenA = wahrheitswert(e);
    } else if (feld == "kennzeichenB") {
        f.kennzeichenB = wahrheitswert(e);
    } else {
        fehler(e, "unbekanntes Feld eines Finanzamts");
    }
}

// "1113" or "1113.201-693" or "1119.680": an office and perhaps a range of
// its districts.
Steuernummerdaten::Verfahrenswahl& verfahrenswahl(Steuernummerdaten& s, const Eintrag& e, const std::string& teil) {
    // Finds or creates the override for an office, with or without districts. Settings for
    // verfahren, faktoren and summanden with the same selector thereby land in one entry. The
    // reference points into the vector and is good until the next push_back, so callers use it at
    // once.
    Steuernummerdaten::Verfahrenswahl wahl;
    std::string amt, bezirke;
    teile(teil, amt, bezirke);
    wahl.finanzamt = nummerIm(e, amt, 4);
    if (!bezirke.empty()) {
        const std::size_t strich = bezirke.find('-');
        wahl.mitBezirk = true;
        // "1113.201-693" gives 201 to 693; "1119.680" gives 680 to 680.
        wahl.bezirkVon = zahl(e, bezirke.substr(0, strich));
        wahl.bezirkBis = strich == std::string::npos ? wahl.bezirkVon : zahl(e, bezirke.substr(strich + 1));
        if (wahl.bezirkVon < 0 || wahl.bezirkVon > wahl.bezirkBis) fehler(e, "kein Bereich von Bezirken: " + bezirke);
    }
    // Only an identical range is the same entry. Overlapping ranges stay separate, and
    // pruefverfahren chooses between them by their order.
    for (Steuernummerdaten::Verfahrenswahl& vorhanden : s.verfahrenswahlen) {
        if (vorhanden.finanzamt == wahl.finanzamt && vorhanden.mitBezirk == wahl.mitBezirk &&
            vorhanden.bezirkVon == wahl.bezirkVon && vorhanden.bezirkBis == wahl.bezirkBis) {
            return vorhanden;
        }
    }
    s.verfahrenswahlen.push_back(wahl);
    return s.verfahrenswahlen.back();
}

void setzeSteuernummer(Steuernummerdaten& s, const Eintrag& e, const std::string& feld) {
    // Built once: a settings file sets these fields some 200 times.
    static const std::map<std::string, int Steuernummerdaten::*> zahlen{
        {"stellenGruppe1", &Steuernummerdaten::stellenGruppe1}, {"stellenFinanzamt", &Steuernummerdaten::stellenFinanzamt},
        {"zahl3", &Steuernummerdaten::zahl3},                   {"stellenGruppe2", &Steuernummerdaten::stellenGruppe2},
    };
    static const std::map<std::string, std::string Steuernummerdaten::*> texte{
        {"praefix", &Steuernummerdaten::praefix},
        {"trennerNachFinanzamt", &Steuernummerdaten::trennerNachFinanzamt},
        {"trennerNachGruppe1", &Steuernummerdaten::trennerNachGruppe1},
        {"trennerNachGruppe2", &Steuernummerdaten::trennerNachGruppe2},
        {"verfahren", &Steuernummerdaten::verfahren},
    };
    std::string rest;
    // Exact names are tried first. "verfahren" is the state's own value, while "verfahren." with
    // the dot introduces an override for an office.
    if (const auto z = zahlen.find(feld); z != zahlen.end()) {
        s.*(z->second) = zahl(e, e.wert);
    } else if (const auto t = texte.find(feld); t != texte.end()) {
        s.*(t->second) = e.wert;
    } else if (feld == "faktoren") {
        s.faktoren = zwoelfZahlen(e);
    } else if (feld == "summanden") {
        s.summanden = zwoelfZahlen(e);
    } else if (beginntMit(feld, "verfahren.", rest)) {
        verfahrenswahl(s, e, rest).verfahren = e.wert;
    } else if (beginntMit(feld, "faktoren.", rest)) {
        // In C++17 the right side of an assignment is evaluated first, so a bad list throws before
        // verfahrenswahl can add an entry.
        verfahrenswahl(s, e, rest).faktoren = zwoelfZahlen(e);
    } else if (beginntMit(feld, "summanden.", rest)) {
        verfahrenswahl(s, e, rest).summanden = zwoelfZahlen(e);
    } else if (beginntMit(feld, "ausschluss.", rest)) {
        // Numbered entries keep their number's order; a second text after
        // "|" says why the pattern excludes.
        const std::size_t nummer = static_cast<std::size_t>(zahl(e, rest));
        // A negative number has become a huge unsigned one and is refused by the upper bound,
        // which also limits the resize below. Zero must go because nummer - 1 is used as index.
        if (nummer < 1 || nummer > 100) fehler(e, "Ausschl\xFCsse 1 bis 100");
        // The blanks belong to the separator, so alternation inside a pattern survives: "11|22 |
        // Grund" gives the pattern "11|22" and the reason "Grund".
        const std::size_t strich = e.wert.find(" | ");
        const std::string muster = e.wert.substr(0, strich);
        // Refused here, so that no check of the state fails or hangs on it.
        if (const std::string grund = fehlerImAusschlussmuster(muster); !grund.empty()) {
            fehler(e, "Muster \"" + muster + "\" abgelehnt: " + grund);
        }
        // The list only grows, so setting number 3 first leaves slots 1 and 2 empty. A repeated
        // number replaces its slot, and an empty value blanks it, which makes getFinanzamtListe
        // skip that pattern.
        if (s.ausschluesse.size() < nummer) s.ausschluesse.resize(nummer);
        s.ausschluesse[nummer - 1] = strich == std::string::npos
                                         ? std::make_pair(muster, std::string())
                                         : std::make_pair(muster, e.wert.substr(strich + 3));
    } else {
        fehler(e, "unbekanntes Feld der Steuernummerdaten");
    }
}

}  // namespace

HostKonfiguration::HostKonfiguration() = default;

void HostKonfiguration::anwenden(const std::vector<Eintrag>& eintraege) {
    // Applied in the order given, so the last entry for a key decides. An exception ends the loop
    // and keeps what was applied before.
    for (const Eintrag& e : eintraege) anwenden(e);
}

// Lays a second set of entries over the present state. For a state that the layer mentions, its
// tax-number data replaces the old data as a whole: if the layer sets just
// steuernummer.28.verfahren, the earlier exclusions of 28 are gone. States it does not mention and
// the other keys are kept or overridden singly.
void HostKonfiguration::anwendenSchicht(const std::vector<Eintrag>& eintraege) {
    // The erasing needs a pass of its own, because erasing while applying would also remove
    // earlier lines of the same layer.
    for (const Eintrag& e : eintraege) {
        std::string rest, erster, weitere;
        if (!beginntMit(e.schluessel, "steuernummer.", rest)) continue;
        teile(rest, erster, weitere);
        const int land = nummerIm(e, erster, 2);
        steuernummern.erase(land);
        // The reference has to go too: steuernummerdaten looks at it first, so an old one would
        // hide the state's new data.
        gleicheLaender.erase(land);
    }
    anwenden(eintraege);
}

void HostKonfiguration::anwenden(const Eintrag& e) {
    std::string rest, erster, weitere;
    const std::string& k = e.schluessel;
    // Most entries of a settings file are tax-number data: they are tried first.
    if (beginntMit(k, "steuernummer.", rest)) {
        teile(rest, erster, weitere);
        const int land = nummerIm(e, erster, 2);
        if (weitere == "gleich") {
            // Stores the reference, not a copy of the data. The state named here may therefore be
            // set later in the file, and its later changes count for both.
            gleicheLaender[land] = nummerIm(e, e.wert, 2);
        } else {
            setzeSteuernummer(steuernummern[land], e, weitere);
        }
    } else if (beginntMit(k, "transferheader.", rest)) {
        setzeTransfer(transfer, e, rest);
    } else if (k == "optionen.ignoriereTestIDNummer") {
        // Keys of this kind must match in full, so a misspelled option ends in the error for
        // unknown keys.
        ignoriereTestIDNummer = wahrheitswert(e);
    } else if (beginntMit(k, "einstellung.", rest) && !rest.empty()) {
        einstellungen[rest] = e.wert;
        // Kept beside the value under the same name, so that an override also replaces the origin.
        einstellungsHerkunft[rest] = e.herkunft;
    } else if (k == "finanzamt.bekannt") {
        // Replaces the earlier ranges instead of adding to them. The assignment happens after
        // bereiche has returned, so a bad list leaves the old ranges in place. This key must be
        // tested before the "finanzamt." prefix, which would take "bekannt" for an office number.
        bekannteFinanzaemter = bereiche(e);
    } else if (beginntMit(k, "finanzamt.", rest)) {
        teile(rest, erster, weitere);
        const int nummer = nummerIm(e, erster, 4);
        auto eintrag = finanzaemter.find(nummer);
        if (eintrag == finanzaemter.end()) {
            eintrag = finanzaemter.emplace(nummer, Finanzamtseintrag()).first;
            // No field name reaches text 0, so the number is entered when the record is created.
            // The text from the key is used because it keeps leading zeros.
            eintrag->second.texte[0] = erster;
        }
        setzeFinanzamt(eintrag->second, e, weitere);
    } else if (beginntMit(k, "land.", rest)) {
        laender[nummerIm(e, rest, 2)] = e.wert;
    } else if (beginntMit(k, "fehlertext.", rest)) {
        // Uses zahl and not nummerIm, so error numbers may have any length and a sign.
        fehlertexte[zahl(e, rest)] = e.wert;
    } else if (k == "laenderkuerzel") {
        // A later entry replaces the whole set. Empty parts are skipped, so an empty value leaves
        // the set empty.
        laenderkuerzel.clear();
        for (const std::string& kuerzel : liste(e.wert)) {
            if (!kuerzel.empty()) laenderkuerzel.insert(kuerzel);
        }
    } else if (k == "druck.modus") {
        if (e.wert != "1" && e.wert != "2" && e.wert != "3") fehler(e, "erwartet 1, 2 oder 3: " + e.wert);
        // The comparison above leaves exactly one character from 1 to 3, so subtracting '0' gives
        // the number.
        druckModus = e.wert[0] - '0';
    } else if (k == "kivo.betriebsmodus") {
        if (e.wert != "1" && e.wert != "2") fehler(e, "erwartet 1 oder 2: " + e.wert);
        betriebsmodus = e.wert;
    } else if (k == "log.stufe") {
        static const std::map<std::string, LogStufe> stufen{{"debug", LogStufe::DEBUG}, {"info", LogStufe::INFO},
                                                            {"warn", LogStufe::WARN},   {"error", LogStufe::ERROR},
                                                            {"fatal", LogStufe::FATAL}, {"aus", LogStufe::AUS}};
        const auto stufe = stufen.find(e.wert);
        if (stufe == stufen.end()) fehler(e, "erwartet debug, info, warn, error, fatal oder aus: " + e.wert);
        logStufe = stufe->second;
    } else {
        fehler(e, "unbekannter Schl\xFC" "ssel");
    }
}

bool HostKonfiguration::istFinanzamtBekannt(int nummer) const {
    for (const auto& bereich : bekannteFinanzaemter) {
        if (nummer >= bereich.first && nummer <= bereich.second) return true;
    }
    // An office with a record counts as known even when no range covers it.
    return finanzaemter.count(nummer) > 0;
}

// Returns a reference into the map, or to one shared empty object for a state without data, so
// callers need no null check. Erasing the state, as anwendenSchicht does, ends the reference's
// validity.
const Steuernummerdaten& HostKonfiguration::steuernummerdaten(int land) const {
    static const Steuernummerdaten ohneDaten;
    const auto gleich = gleicheLaender.find(land);
    // Follows one step only: if 28 refers to 05 and 05 to 11, a query for 28 reads the data stored
    // under 05 itself. States that refer to each other therefore cannot cause a loop.
    const int quelle = gleich == gleicheLaender.end() ? land : gleich->second;
    const auto daten = steuernummern.find(quelle);
    return daten == steuernummern.end() ? ohneDaten : daten->second;
}

// Builds the method from three levels, state, office and district range, where the more specific
// one wins field by field. With a state that sets name and factors, an office 1113 that sets
// another name and a range 1113.201-693 that sets summands, district 250 gets the office's name,
// the state's factors and the range's summands.
Pruefverfahren HostKonfiguration::pruefverfahren(int land, int finanzamt, int bezirk) const {
    const Steuernummerdaten& daten = steuernummerdaten(land);
    const Steuernummerdaten::Verfahrenswahl* amt = nullptr;
    const Steuernummerdaten::Verfahrenswahl* bezirke = nullptr;
    for (const Steuernummerdaten::Verfahrenswahl& wahl : daten.verfahrenswahlen) {
        if (wahl.finanzamt != finanzamt) continue;
        if (!wahl.mitBezirk) {
            amt = &wahl;
        } else if (bezirke == nullptr && bezirk >= wahl.bezirkVon && bezirk <= wahl.bezirkBis) {
            bezirke = &wahl;
        }
    }
    Pruefverfahren verfahren{daten.verfahren, daten.faktoren, daten.summanden};
    // The order matters: the district range comes last so that it overrides the office. Either
    // pointer may be null when nothing matches.
    for (const Steuernummerdaten::Verfahrenswahl* wahl : {amt, bezirke}) {
        if (wahl == nullptr) continue;
        // Empty stands for not set, so an override can replace a value of the state but cannot
        // blank it.
        if (!wahl->verfahren.empty()) verfahren.name = wahl->verfahren;
        if (!wahl->faktoren.empty()) verfahren.faktoren = wahl->faktoren;
        if (!wahl->summanden.empty()) verfahren.summanden = wahl->summanden;
    }
    return verfahren;
}

}  // namespace kivo::plugin2::standin
