#include "rules/formats/verifiers/steuernummer_verifier.h"

#include <stdexcept>
#include <unordered_map>
#include <vector>

#include <boost/lexical_cast.hpp>

#include "rules/engine/iface/defdaten_steuernummer.h"
#include "rules/formats/iface/formale_fehler_constants.h"
#include "rules/formats/iface/vordefinierte_feldtypen.h"
#include "rules/formats/verifiers/steuernummer_pruefziffer.h"
#include "rules/formats/iface/regex_treffer.h"

namespace palvexrules_21_0 {

namespace xp = boost::xpressive;
using Ids = IFeldtypVordefiniertFehlerIds;

namespace {

const char* const ungueltigeSteuernummer = VerifierKonstanten::steuernummerKonvertierungsMeldung;
const char* const nurGueltigeKonvertieren = "Konvertiere nur g\xFCltige Steuernummmern.";
const char* const trennerBundesland = VerifierKonstanten::steuernummerLandTrenner;

// Thirteen digits whose fifth is 0; groups: state, rest of the tax office.
const xp::sregex& gespeicherteForm() {
    static const xp::sregex muster =
        xp::sregex::compile(VerifierKonstanten::steuernummerInternMuster);
    return muster;
}

const xp::sregex& landPraefix() {
    static const xp::sregex muster = xp::sregex::compile("([0-9]{2})[0-9]{11}");
    return muster;
}

void pruefeDefdatenVorhanden(const IDefdatenSteuernummer* defdaten) {
    if (defdaten == nullptr) {
        throw std::runtime_error(
            "Die Convert-Methode im SteuernummerVerifier ben\xF6tigt eine g\xFCltige "
            "defdatenSteuernummer! (IMetafeld::convert)");
    }
}

// The number written in the text, or -1 when it holds none.
int zahlOderMinusEins(const std::string& text) {
    try {
        return boost::lexical_cast<int>(text);
    } catch (const boost::bad_lexical_cast&) {
        return -1;
    }
}

// The tax-office number from groups 1 and 2 of a match; -1 without them.
int finanzamtsnummer(const xp::smatch& treffer) {
    if (treffer.size() < 3 || !treffer[1].matched || !treffer[2].matched) {
        return -1;
    }
    return zahlOderMinusEins(treffer[1].str() + treffer[2].str());
}

// Up to `laenge` characters from `von`; empty where the text has none.
std::string abschnitt(const std::string& text, int von, int laenge) {
    if (von < 0 || laenge <= 0 || static_cast<std::size_t>(von) >= text.size()) {
        return std::string();
    }
    return text.substr(static_cast<std::size_t>(von), static_cast<std::size_t>(laenge));
}

// The text as a literal within a pattern: the separators of a display form
// are characters, never pattern syntax.
std::string alsLiteral(const std::string& text) {
    static const std::string sonderzeichen = "\\^$.|?*+()[]{}";
    std::string literal;
    for (char zeichen : text) {
        if (sonderzeichen.find(zeichen) != std::string::npos) {
            literal += '\\';
        }
        literal += zeichen;
    }
    return literal;
}

std::string stellen(int anzahl) {
    return "([0-9]{" + std::to_string(anzahl) + "})";
}

// The compiled pattern of the text. Compiling costs about a hundred times a
// match, and a check asks for the same few patterns again and again, so each
// thread keeps the patterns it compiled, keyed by their text: data that the
// host changes between requests bring other texts and so other entries.
// Being per thread, the cache is shared by no two checks at once. Past
// `kMusterGrenze` patterns it starts afresh, so changing data cannot make it
// grow without bound. A malformed text throws xp::regex_error each time.
const xp::sregex& kompiliertesMuster(const std::string& text) {
    constexpr std::size_t kMusterGrenze = 256;
    thread_local std::unordered_map<std::string, xp::sregex> kompiliert;
    const auto gefunden = kompiliert.find(text);
    if (gefunden != kompiliert.end()) {
        return gefunden->second;
    }
    xp::sregex muster = xp::sregex::compile(text);
    if (kompiliert.size() >= kMusterGrenze) {
        kompiliert.clear();
    }
    return kompiliert.emplace(text, std::move(muster)).first->second;
}

const xp::sregex& negativMuster(const std::string& text) {
    try {
        return kompiliertesMuster(text);
    } catch (const xp::regex_error&) {
        throw std::runtime_error("Das Negativmuster \"" + text + "\" hat eine ung\xFCltige Syntax.");
    }
}

// The pattern of a state's display form: the digits of the prefix, the
// office's digits, the two groups and the check digit with the separators
// between them, then "@" and the state number.
const xp::sregex& oberflaechenMuster(const IFormatierung& formatierung) {
    return kompiliertesMuster("[0-9]{" + std::to_string(formatierung.getPraefix().size()) + "}" +
                              stellen(formatierung.getStellenFinanzamt()) +
                              alsLiteral(formatierung.getTrennerNachFinanzamt()) +
                              stellen(formatierung.getStellenGruppe1()) +
                              alsLiteral(formatierung.getTrennerNachGruppe1()) +
                              stellen(formatierung.getStellenGruppe2()) +
                              alsLiteral(formatierung.getTrennerNachGruppe2()) + "([0-9]{1})@([0-9]{2})");
}

bool pruefeVerfahren(const IPruefziffernverfahrenDefinition& verfahren, const std::string& wert) {
    const std::string& name = verfahren.getName();
    const std::vector<int>& faktoren = verfahren.getFaktoren();
    if (faktoren.size() != 12) {
        throw std::runtime_error(
            "Der Array mit den im Pr\xFC" "fziffernverfahren notwendigen Faktoren hat nicht die "
            "erwartete L\xE4nge 12.");
    }
    const std::vector<int>& summanden = verfahren.getSummanden();
    const int pruefziffer = wert[12] - '0';
    std::vector<int> ziffern(12);
    for (std::size_t i = 0; i < 12; ++i) {
        ziffern[i] = wert[i] - '0';
    }
    if (name == "11er-Verfahren") {
        return pruefe11er(ziffern, pruefziffer, faktoren);
    }
    if (name == "2er-Verfahren") {
        if (summanden.size() != 12) {
            throw std::runtime_error(
                "Der Array mit den im Pr\xFC" "fziffernverfahren notwendigen Summanden hat nicht "
                "die erwartete L\xE4nge 12.");
        }
        return pruefe2er(ziffern, pruefziffer, faktoren, summanden);
    }
    if (name == "modifiziertes 11er-Verfahren") {
        return pruefeModifiziert11er(ziffern, pruefziffer, faktoren);
    }
    if (name == "11er-Verfahren-NRW") {
        return pruefe11erNRW(ziffern, pruefziffer, faktoren);
    }
    return false;
}

}  // namespace

const SteuernummerVerifier* SteuernummerVerifier::getInstance() {
    static const SteuernummerVerifier instanz;
    return &instanz;
}

int SteuernummerVerifier::pruefe(const std::string& wert,
                                 const IDefdatenSteuernummer* defdaten) const {
    xp::smatch& treffer = wiederverwendeterTreffer();
    const int finanzamt =
        xp::regex_match(wert, treffer, gespeicherteForm()) ? finanzamtsnummer(treffer) : -1;
    if (defdaten == nullptr) {
        return Ids::GUELTIG;
    }
    // Asked before the form is checked, so a malformed value is asked with -1;
    // the answer only counts once the form has passed.
    const bool finanzamtAkzeptiert = defdaten->istBundesfinanzamtsnummerBekannt(finanzamt);
    return pruefeSteuernummer(wert, defdaten, gespeicherteForm(), finanzamtAkzeptiert);
}

int SteuernummerVerifier::pruefeSteuernummer(const std::string& wert,
                                             const IDefdatenSteuernummer* defdaten,
                                             const xp::sregex& muster,
                                             bool finanzamtAkzeptiert) const {
    if (defdaten == nullptr) {
        return Ids::GUELTIG;
    }
    xp::smatch& treffer = wiederverwendeterTreffer();
    if (muster.regex_id() == nullptr || !xp::regex_match(wert, treffer, muster)) {
        return Ids::STEUERNUMMER_FORMAT_UNGUELTIG;
    }
    const int finanzamt = finanzamtsnummer(treffer);
    if (!finanzamtAkzeptiert) {
        return Ids::STEUERNUMMER_FINANZAMT_UNBEKANNT;
    }
    xp::smatch& land = wiederverwendeterTreffer();
    if (!xp::regex_match(wert, land, landPraefix())) {
        return Ids::STEUERNUMMER_FINANZAMT_UNBEKANNT;
    }
    const int landNummer = zahlOderMinusEins(land[1].str());

    const int stellenBezirk = defdaten->getFormatierung(landNummer).getStellenGruppe1();
    const std::string bezirkText = abschnitt(wert, 5, stellenBezirk);
    const int bezirk = static_cast<int>(bezirkText.size()) == stellenBezirk
                           ? zahlOderMinusEins(bezirkText)
                           : -1;
    if (bezirk == 0) {
        return Ids::STEUERNUMMER_BEZIRK_NULL;
    }

    for (const auto& eintrag : defdaten->getUngueltigeMuster(landNummer)) {
        if (passtGanz(wert, negativMuster(eintrag.first))) {
            return Ids::STEUERNUMMER_NEGATIVMUSTER;
        }
    }

    const IPruefziffernverfahrenDefinition& verfahren =
        defdaten->getPruefziffernverfahren(landNummer, finanzamt, bezirk);
    if (!pruefeVerfahren(verfahren, wert)) {
        return Ids::STEUERNUMMER_PRUEFZIFFER_FALSCH;
    }
    return Ids::GUELTIG;
}

std::pair<std::string, std::string> SteuernummerVerifier::convertToIntern(
    const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    pruefeDefdatenVorhanden(defdaten);
    const std::size_t trenner = wert.find(trennerBundesland);
    if (trenner == std::string::npos) {
        throw std::runtime_error(
            "Der \xFC" "bergebene String \"" + wert +
            "\" muss neben der Steuernummer in Oberfl\xE4" "chendarstellung, " +
            "getrennt durch das Zeichen '@', auch die Bundeslandnummer enthalten.");
    }
    if (trenner + 1 == wert.size()) {
        return {wert, ungueltigeSteuernummer};
    }
    int landNummer = 0;
    try {
        landNummer = boost::lexical_cast<int>(wert.substr(trenner + 1));
    } catch (const boost::bad_lexical_cast&) {
        return {wert, ungueltigeSteuernummer};
    }
    try {
        const IFormatierung& formatierung = defdaten->getFormatierung(landNummer);
        const int stellenFinanzamt = formatierung.getStellenFinanzamt();
        xp::smatch& treffer = wiederverwendeterTreffer();
        if (!xp::regex_match(wert, treffer, oberflaechenMuster(formatierung))) {
            return {wert, ungueltigeSteuernummer};
        }
        // The state number supplies the office digits that the display omits.
        const std::string landText = std::to_string(landNummer);
        const int amtLaenge = VerifierKonstanten::bundesfinanzamtsnummerLaenge;
        const std::size_t ausLand =
            stellenFinanzamt < amtLaenge ? static_cast<std::size_t>(amtLaenge - stellenFinanzamt) : 0;
        const std::string gespeichert = landText.substr(0, ausLand) + treffer[1].str() + "0" +
                                        treffer[2].str() + treffer[3].str() + treffer[4].str();
        return {gespeichert, std::string()};
    } catch (const std::runtime_error&) {
        return {wert, ungueltigeSteuernummer};
    }
}

std::pair<std::string, std::string> SteuernummerVerifier::convertToOberflaeche(
    const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    pruefeDefdatenVorhanden(defdaten);
    if (pruefe(wert, defdaten) != Ids::GUELTIG) {
        return {wert, nurGueltigeKonvertieren};
    }
    const std::string landText = wert.substr(0, 2);
    const IFormatierung& formatierung = defdaten->getFormatierung(zahlOderMinusEins(landText));
    const int finanzamt = formatierung.getStellenFinanzamt();
    const int bezirk = formatierung.getStellenGruppe1();
    const int unterscheidung = formatierung.getStellenGruppe2();
    const std::string anzeige =
        formatierung.getPraefix() + abschnitt(wert, 4 - finanzamt, finanzamt) +
        formatierung.getTrennerNachFinanzamt() + abschnitt(wert, 5, bezirk) +
        formatierung.getTrennerNachGruppe1() + abschnitt(wert, 5 + bezirk, unterscheidung) +
        formatierung.getTrennerNachGruppe2() +
        abschnitt(wert, 5 + bezirk + unterscheidung, static_cast<int>(wert.size())) +
        trennerBundesland + landText;
    return {anzeige, std::string()};
}

}  // namespace palvexrules_21_0
