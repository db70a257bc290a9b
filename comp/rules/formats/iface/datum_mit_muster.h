#pragma once
// A date text together with its pattern, and the helpers that complete an
// incomplete pattern (missing year, month or day) before parsing.
//
// Patterns are built from the letters y, M and d and at most one kind of
// separator character, such as "yyyy", "yyyyMMdd" or "dd.MM.yyyy".

#include <string>

#include <boost/date_time/gregorian/gregorian_types.hpp>

namespace palvexrules_21_0 {

// How missing or unknown month and day are completed.
using DatumsBezug = int;
constexpr DatumsBezug DATUMSBEZUG_ANFANG = 0;  // first month, first day
constexpr DatumsBezug DATUMSBEZUG_ENDE = 1;    // twelfth month, last day of the month

struct DatumMitMuster {
    std::string wert;
    std::string muster;

    DatumMitMuster() = default;
    DatumMitMuster(std::string wertText, std::string musterText)
        : wert(std::move(wertText)), muster(std::move(musterText)) {}

    // Appends a missing year (with the pattern separator when needed).
    void ergaenzeJahr(int jahr);
    // Prepends a missing month and a missing day for the start or the end.
    void ergaenzeMonatUndTag(DatumsBezug bezug);
    // Makes value and pattern end alike on the pattern separator.
    void gleicheTrennerAn();
};

// The first character of the pattern that is none of y, d, M; "" when none.
std::string getTrenner(const std::string& muster);
// True when the pattern has d and M but no y.
bool istTagMonatOhneJahr(const std::string& muster);
// Position of "dd", "MM", "yy" or "yyyy" in the pattern (npos when absent);
// any other token throws std::exception.
std::string::size_type findeFormatToken(const std::string& muster, const std::string& token);
std::string getMonatsToken(bool ohneFuehrendeNull);
std::string getTagesToken(bool ohneFuehrendeNull);
// The four-digit year of the current century not later than the current year.
int vierstelligesJahr(int zweistelligesJahr);
// The year of today's local date (from the injectable clock).
int getAktuellesJahr();
// The calendar's range checks apply and throw its exceptions.
boost::gregorian::date erzeugeDatum(int tag, int monat, int jahr);
boost::gregorian::date getMonatsende(const boost::gregorian::date& datum);
// The day number (28 to 31) of the last day of the month the value gives.
std::string getLetzterTagText(const DatumMitMuster& datum);
// "01" for the start, "12" for the end.
std::string getErgaenzungsMonat(DatumsBezug bezug);

boost::gregorian::date parseDatumMitJahr(DatumMitMuster datum, int jahr);
boost::gregorian::date parseDatumErgaenzt(DatumMitMuster datum, DatumsBezug bezug, int jahr);

}  // namespace palvexrules_21_0
