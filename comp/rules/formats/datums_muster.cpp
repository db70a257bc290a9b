/*
 * Translates between date texts and calendar dates by means of patterns made of d, M and y.
 * Reading turns the pattern into a regular expression, collects the captured numbers and pairs
 * them with the pattern's letters in order of position; writing walks the same letters. A strict
 * and a lenient parse share this decomposition and differ in how they treat a text that does not
 * fit. istGueltigesDatum stands apart and reads fixed positions instead.
 */
#include "rules/formats/iface/datums_muster.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include <boost/lexical_cast.hpp>

#include "rules/engine/string_helpers.h"
#include "rules/formats/iface/regex_treffer.h"

namespace palvexrules_21_0 {

namespace xp = boost::xpressive;

namespace {

const int kTageProMonat[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool istSchaltjahr(int jahr) {
    return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
}

// Days of the month (1 to 12); 0 for a month outside that range.
int tageImMonat(int monat, int jahr, bool mitJahr) {
    if (monat < 1 || monat > 12) return 0;
    // Without a known year February stays at 28 days.
    if (monat == 2 && mitJahr && istSchaltjahr(jahr)) return 29;
    return kTageProMonat[monat - 1];
}

bool nurZiffern(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// Position of the long token, else of the short one.
std::string::size_type positionDesTokens(const std::string& muster, const char* lang,
                                         const char* kurz) {
    const auto position = muster.find(lang);
    return position != std::string::npos ? position : muster.find(kurz);
}

// The defaults stand in for parts a pattern lacks: "02.2016" with "MM.yyyy" becomes 1 February
// 2016, and an empty list becomes 1 January 1970.
struct DatumsWerte {
    int tag = 1;
    int monat = 1;
    int jahr = 1970;
};

DatumsWerte werteAus(const DatumsteilListe& teile) {
    DatumsWerte werte;
    for (const Datumsteil& teil : teile) {
        if (teil.kennung == 'd') werte.tag = teil.zahl;
        if (teil.kennung == 'M') werte.monat = teil.zahl;
        if (teil.kennung == 'y') werte.jahr = teil.zahl;
    }
    return werte;
}

std::string zweistellig(int zahl) {
    return (zahl < 10 ? "0" : "") + std::to_string(zahl);
}

// The expression of a pattern, compiled once per pattern and thread. The
// patterns are the fixed texts of formats and rules, so the table stays
// small; should it ever grow past its bound it starts afresh.
const xp::sregex& kompilierteDatumsRegex(const std::string& muster) {
    constexpr std::size_t kHoechstensMuster = 64;
    thread_local std::map<std::string, xp::sregex> kompiliert;
    const auto gefunden = kompiliert.find(muster);
    if (gefunden != kompiliert.end()) return gefunden->second;
    xp::sregex ausdruck = datumsRegex(muster);
    // Clearing destroys expressions handed out earlier, so a returned reference must be used up
    // before the next call on this thread.
    if (kompiliert.size() >= kHoechstensMuster) kompiliert.clear();
    return kompiliert.emplace(muster, std::move(ausdruck)).first->second;
}

}  // namespace

// Turns "dd.MM.yyyy" into "([0-3][0-9])(.)([0-1][0-9])(.)([0-9]{4})". The digit classes are loose:
// a day of 39 still matches and has to be turned down later.
xp::sregex datumsRegex(const std::string& muster) {
    std::string ausdruck = muster;
    const std::string trenner = getTrenner(muster);
    // Separators go first, because a "-" replaced later would also hit the hyphens inside the
    // inserted digit classes.
    if (!trenner.empty()) ausdruck = replaceAll(ausdruck, trenner, "(.)");
    // The double letters must be replaced before the single ones, or "MM" would turn into two
    // groups.
    ausdruck = replaceAll(ausdruck, "MM", "([0-1][0-9])");
    ausdruck = replaceAll(ausdruck, "M", "([0-1]?[0-9])");
    ausdruck = replaceAll(ausdruck, "dd", "([0-3][0-9])");
    ausdruck = replaceAll(ausdruck, "d", "([0-3]?[0-9])");
    ausdruck = replaceAll(ausdruck, "yyyy", "([0-9]{4})");
    return xp::sregex::compile(ausdruck);
}

// Gives the numbers in text order, or an empty list if the text does not match. A digit at a
// separator position counts as a number: "01502.2014" with "dd.MM.yyyy" yields 1, 5, 2 and 2014,
// which zerlegeDatum then discards because four numbers meet three letters.
std::vector<std::uint16_t> datumsZahlen(const std::string& text, const std::string& muster) {
    std::vector<std::uint16_t> zahlen;
    const xp::sregex& ausdruck = kompilierteDatumsRegex(muster);
    xp::smatch& treffer = wiederverwendeterTreffer();
    if (!xp::regex_match(text, treffer, ausdruck)) return zahlen;
    const std::string trenner = getTrenner(muster);
    for (std::size_t gruppe = 1; gruppe < treffer.size(); ++gruppe) {
        const std::string teil = treffer[gruppe].str();
        if (teil == trenner) continue;
        if (nurZiffern(teil)) {
            // The groups hold at most four digits, so the number fits.
            zahlen.push_back(static_cast<std::uint16_t>(std::stoul(teil)));
        } else if (!trenner.empty()) {
            // Reached for a foreign separator, such as "01-02-2014" read with "dd.MM.yyyy".
            throw std::runtime_error("Unbekanntes Zeichen im Datums-string entdeckt");
        }
    }
    return zahlen;
}

std::vector<char> datumsKennungen(const std::string& muster) {
    if (muster == "yyyy") return {'y'};
    std::vector<std::pair<std::string::size_type, char>> gefunden;
    const auto tag = positionDesTokens(muster, "dd", "d");
    const auto monat = positionDesTokens(muster, "MM", "M");
    const auto jahr = muster.find("yyyy");
    if (tag != std::string::npos) gefunden.emplace_back(tag, 'd');
    if (monat != std::string::npos) gefunden.emplace_back(monat, 'M');
    if (jahr != std::string::npos) gefunden.emplace_back(jahr, 'y');
    // Sorting by position puts the letters in pattern order, so "yyyyMMdd" gives y, M, d and lines
    // up with the captured numbers.
    std::sort(gefunden.begin(), gefunden.end());
    std::vector<char> kennungen;
    for (const auto& eintrag : gefunden) kennungen.push_back(eintrag.second);
    return kennungen;
}

// Appends to teile and leaves it alone if text and pattern do not fit, so callers pass an empty
// list and take an empty result as a mismatch.
void zerlegeDatum(const std::string& text, const std::string& muster, DatumsteilListe& teile) {
    const std::vector<char> kennungen = datumsKennungen(muster);
    if (kennungen.empty()) return;
    const std::vector<std::uint16_t> zahlen = datumsZahlen(text, muster);
    if (zahlen.empty() || zahlen.size() != kennungen.size()) return;
    for (std::size_t i = 0; i < zahlen.size(); ++i) teile.push_back({kennungen[i], zahlen[i]});
}

// Absent parts are not checked and an empty list passes, which is why the strict parse tests for
// emptiness first. A month out of range has length 0, so a day beside it already fails.
bool pruefeDatumsTeile(const DatumsteilListe& teile) {
    const Datumsteil* tag = nullptr;
    const Datumsteil* monat = nullptr;
    const Datumsteil* jahr = nullptr;
    for (const Datumsteil& teil : teile) {
        if (teil.kennung == 'd') tag = &teil;
        if (teil.kennung == 'M') monat = &teil;
        if (teil.kennung == 'y') jahr = &teil;
    }
    if (tag) {
        // A day without a month is held to the longest month.
        const int laenge = monat ? tageImMonat(monat->zahl, jahr ? jahr->zahl : 0, jahr != nullptr)
                                 : 31;
        if (tag->zahl < 1 || tag->zahl > laenge) return false;
    }
    if (monat && (monat->zahl < 1 || monat->zahl > 12)) return false;
    if (jahr && (jahr->zahl < 1800 || jahr->zahl > 9999)) return false;
    return true;
}

boost::gregorian::date parseDatumMitPruefung(const DatumMitMuster& datum) {
    DatumsteilListe teile;
    zerlegeDatum(datum.wert, datum.muster, teile);
    if (teile.empty()) {
        throw std::runtime_error(
            "ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.");
    }
    if (!pruefeDatumsTeile(teile)) {
        throw std::runtime_error(
            "ParserFehler - Die einzelnen Werte fuer Tag, Monat und Jahr sind ung\xFCltig.");
    }
    const DatumsWerte werte = werteAus(teile);
    return erzeugeDatum(werte.tag, werte.monat, werte.jahr);
}

// Skips the value checks but not the calendar: a text that does not match gives 1 January 1970,
// while an impossible date throws std::out_of_range.
boost::gregorian::date parseDatumOhnePruefung(const DatumMitMuster& datum) {
    DatumsteilListe teile;
    zerlegeDatum(datum.wert, datum.muster, teile);
    const DatumsWerte werte = werteAus(teile);
    return erzeugeDatum(werte.tag, werte.monat, werte.jahr);
}

std::string formatiereDatum(const boost::gregorian::date& datum, const std::string& muster) {
    // Special values such as not_a_date_time have no day, month or year to write.
    if (datum.is_special()) {
        throw std::runtime_error("Ein ung\xFCltiges Datum kann nicht formatiert werden.");
    }
    const int tag = datum.day();
    const int monat = datum.month();
    const int jahr = datum.year();
    const std::vector<char> kennungen = datumsKennungen(muster);
    const std::string trenner = getTrenner(muster);
    std::string text;
    if (kennungen.empty()) {
        return std::to_string(tag) + trenner + std::to_string(monat) + trenner +
               std::to_string(jahr);
    }
    for (std::size_t i = 0; i < kennungen.size(); ++i) {
        if (i > 0) text += trenner;
        if (kennungen[i] == 'd') text += zweistellig(tag);
        if (kennungen[i] == 'M') text += zweistellig(monat);
        if (kennungen[i] == 'y') text += std::to_string(jahr);
    }
    // The loop sets separators between parts; a closing one, as in "dd.MM.", is added here.
    if (!trenner.empty() && !muster.empty() && muster.back() == trenner[0]) text += trenner;
    return text;
}

// Tests the shape alone: "31.02.2014" fits "dd.MM.yyyy" although there is no such day.
bool passtZumMuster(const DatumMitMuster& datum) {
    DatumsteilListe teile;
    try {
        zerlegeDatum(datum.wert, datum.muster, teile);
    } catch (const std::runtime_error&) {
        // A foreign character at a separator position: the text does not fit.
        return false;
    }
    return !teile.empty();
}

bool istGueltigesDatum(const std::string& text, const std::string& muster) {
    // Equal lengths allow positions found in the pattern to be used directly in the text.
    if (text.size() != muster.size()) return false;
    const auto tagPosition = muster.find("dd");
    const auto monatPosition = muster.find("MM");
    const auto jahrPosition = muster.find("yyyy");
    // "yy" is also found inside "yyyy", so the short year is looked up just when there is no long
    // one.
    const auto kurzJahrPosition =
        jahrPosition == std::string::npos ? muster.find("yy") : std::string::npos;
    if (tagPosition == std::string::npos && monatPosition == std::string::npos &&
        jahrPosition == std::string::npos && kurzJahrPosition == std::string::npos) {
        return false;
    }
    auto lies = [&text](std::string::size_type position, int laenge) {
        return position == std::string::npos
                   ? -1
                   : zahlAusTeiltext(text, static_cast<int>(position), laenge);
    };
    const int tag = lies(tagPosition, 2);
    const int monat = lies(monatPosition, 2);
    int jahr = lies(jahrPosition, 4);
    const bool mitJahr = jahrPosition != std::string::npos || kurzJahrPosition != std::string::npos;
    if (kurzJahrPosition != std::string::npos) {
        const int zweistellig = lies(kurzJahrPosition, 2);
        // A negative reading is kept instead of being moved into a century. With the clock in
        // 2014, 16 becomes the leap year 1916, so "290216" is valid for "ddMMyy".
        jahr = zweistellig < 0 ? zweistellig : vierstelligesJahr(zweistellig);
    }
    if (monatPosition != std::string::npos && (monat < 1 || monat > 12)) return false;
    if (tagPosition != std::string::npos) {
        // A day needs its month here, unlike in pruefeDatumsTeile, which holds a lone day to 31.
        if (monatPosition == std::string::npos) return false;
        if (tag < 1 || tag > tageImMonat(monat, jahr, mitJahr)) return false;
    }
    return true;
}

std::string musterOhneFuehrendeNullen(const std::string& muster) {
    return replaceAll(replaceAll(muster, "dd", "d"), "MM", "M");
}

std::string musterMitFuehrendenNullen(const std::string& muster) {
    std::string ergebnis = muster;
    // The test keeps an existing "dd" from growing to "dddd"; the month is guarded the same way.
    if (ergebnis.find("dd") == std::string::npos) ergebnis = replaceAll(ergebnis, "d", "dd");
    if (ergebnis.find("MM") == std::string::npos) ergebnis = replaceAll(ergebnis, "M", "MM");
    return ergebnis;
}

// Appends two entries on each path, which callers with a fresh list read as 0 and 1. An empty
// separator cuts the text in the middle, so "2014020120140228" gives two dates of 8 characters.
void teileDatumsbereich(const std::string& text, const std::string& trenner,
                        std::vector<std::string>& teile) {
    if (trenner.empty()) {
        const std::size_t mitte = text.size() / 2;
        teile.push_back(text.substr(0, mitte));
        teile.push_back(text.substr(mitte));
        return;
    }
    const auto position = text.find(trenner);
    if (position == std::string::npos) {
        // A text without the separator serves as both start and end.
        teile.push_back(text);
        teile.push_back(text);
        return;
    }
    teile.push_back(text.substr(0, position));
    teile.push_back(text.substr(position + trenner.size()));
}

// Returns -1 if the section does not lie within the text; a section that is not a number makes
// lexical_cast throw boost::bad_lexical_cast.
int zahlAusTeiltext(const std::string& text, int position, int laenge) {
    if (position < 0 || laenge < 0) return -1;
    if (static_cast<std::size_t>(position) + static_cast<std::size_t>(laenge) > text.size()) {
        return -1;
    }
    return boost::lexical_cast<int>(text.substr(static_cast<std::size_t>(position),
                                                static_cast<std::size_t>(laenge)));
}

}  // namespace palvexrules_21_0
