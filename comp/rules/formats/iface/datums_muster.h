#pragma once
// Reading and writing dates by pattern. Tokens: "yyyy", "MM", "M", "dd",
// "d" (and "yy" in the fixed-width test). The pattern separator is the first
// character that is none of y, M and d.

#include <cstdint>
#include <string>
#include <vector>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/xpressive/xpressive_dynamic.hpp>

#include "rules/formats/iface/datum_mit_muster.h"

namespace palvexrules_21_0 {

// One part of a date text: its letter ('d', 'M' or 'y') and its number.
struct Datumsteil {
    char kennung;
    std::uint16_t zahl;
};
using DatumsteilListe = std::vector<Datumsteil>;

// Appends the parts of the text; nothing when the text does not fit.
void zerlegeDatum(const std::string& text, const std::string& muster, DatumsteilListe& teile);
boost::xpressive::sregex datumsRegex(const std::string& muster);
// The numbers of a text that matches the pattern as a whole; empty otherwise.
std::vector<std::uint16_t> datumsZahlen(const std::string& text, const std::string& muster);
// The part letters of the pattern in the order they appear.
std::vector<char> datumsKennungen(const std::string& muster);
// Day, month and year within their ranges (years 1800 to 9999).
bool pruefeDatumsTeile(const DatumsteilListe& teile);

// Throws std::runtime_error ("ParserFehler - ...") for a text that does not
// fit its pattern or holds an impossible date.
boost::gregorian::date parseDatumMitPruefung(const DatumMitMuster& datum);
// Missing parts default to 1 January 1970; calendar range errors throw.
boost::gregorian::date parseDatumOhnePruefung(const DatumMitMuster& datum);
// Day and month always in two digits, the year in plain decimal.
std::string formatiereDatum(const boost::gregorian::date& datum, const std::string& muster);
// True when the text yields a non-empty part list.
bool passtZumMuster(const DatumMitMuster& datum);
// Fixed-width test of a text such as "yyMMdd" or "ddMMyy" against its pattern.
bool istGueltigesDatum(const std::string& text, const std::string& muster);
std::string musterOhneFuehrendeNullen(const std::string& muster);
std::string musterMitFuehrendenNullen(const std::string& muster);
// Appends the two halves of a range text (see the algorithm for an empty
// separator or a missing one).
void teileDatumsbereich(const std::string& text, const std::string& trenner,
                        std::vector<std::string>& teile);
// The number written at that place, or -1 (bad_lexical_cast for non-digits).
int zahlAusTeiltext(const std::string& text, int position, int laenge);

}  // namespace palvexrules_21_0
