/*
 * Completes date texts that lack a year, month or day, and offers the small pattern and calendar
 * helpers this needs. A date travels as a pair of text and pattern, and the completing methods
 * extend both in step so that the pair stays parseable. The year goes to the end first, then the
 * month and the day to the front, since the last day of a month depends on the other two. The
 * finished pair goes to parseDatumMitPruefung.
 */
#include "rules/formats/iface/datum_mit_muster.h"

#include <exception>

#include <boost/date_time/gregorian/greg_day.hpp>
#include <boost/date_time/gregorian/greg_month.hpp>
#include <boost/date_time/gregorian/greg_year.hpp>

#include "rules/formats/iface/datums_muster.h"
#include "util/clock.h"

namespace palvexrules_21_0 {

namespace {

bool endetMit(const std::string& text, const std::string& ende) {
    return text.size() >= ende.size() && text.compare(text.size() - ende.size(), ende.size(), ende) == 0;
}

bool enthaelt(const std::string& text, char zeichen) {
    return text.find(zeichen) != std::string::npos;
}

}  // namespace

// Takes the first character other than y, d and M, so "MM/dd-yyyy" yields "/"; a pattern without
// one, like "yyyyMMdd", yields an empty text.
std::string getTrenner(const std::string& muster) {
    const auto position = muster.find_first_not_of("ydM");
    return position == std::string::npos ? std::string() : muster.substr(position, 1);
}

bool istTagMonatOhneJahr(const std::string& muster) {
    return !enthaelt(muster, 'y') && enthaelt(muster, 'd') && enthaelt(muster, 'M');
}

std::string::size_type findeFormatToken(const std::string& muster, const std::string& token) {
    if (token != "dd" && token != "MM" && token != "yy" && token != "yyyy") throw std::exception();
    return muster.find(token);
}

std::string getMonatsToken(bool ohneFuehrendeNull) { return ohneFuehrendeNull ? "M" : "MM"; }

std::string getTagesToken(bool ohneFuehrendeNull) { return ohneFuehrendeNull ? "d" : "dd"; }

// Puts the two digits into the current century and steps back a hundred years if that lies in the
// future: in 2014, 14 becomes 2014 and 15 becomes 1915.
int vierstelligesJahr(int zweistelligesJahr) {
    const int aktuellesJahr = getAktuellesJahr();
    int jahr = zweistelligesJahr + (aktuellesJahr / 100) * 100;
    if (jahr > aktuellesJahr) jahr -= 100;
    return jahr;
}

int getAktuellesJahr() { return kivo::util::now().year; }

boost::gregorian::date erzeugeDatum(int tag, int monat, int jahr) {
    // Checked here as ints: the calendar's own types are 16 bits wide and
    // would wrap larger numbers into valid-looking ones.
    if (jahr < 1400 || jahr > 9999) throw boost::gregorian::bad_year();
    if (monat < 1 || monat > 12) throw boost::gregorian::bad_month();
    if (tag < 1 || tag > 31) throw boost::gregorian::bad_day_of_month();
    return boost::gregorian::date(static_cast<unsigned short>(jahr),
                                  static_cast<unsigned short>(monat),
                                  static_cast<unsigned short>(tag));
}

boost::gregorian::date getMonatsende(const boost::gregorian::date& datum) {
    return datum.end_of_month();
}

std::string getLetzterTagText(const DatumMitMuster& datum) {
    return std::to_string(getMonatsende(parseDatumOhnePruefung(datum)).day());
}

std::string getErgaenzungsMonat(DatumsBezug bezug) {
    return bezug == DATUMSBEZUG_ANFANG ? "01" : "12";
}

void DatumMitMuster::ergaenzeJahr(int jahr) {
    if (enthaelt(muster, 'y')) return;
    const std::string trenner = getTrenner(muster);
    // An empty separator counts as present, so "MM" becomes "MMyyyy" and "MM." becomes "MM.yyyy".
    // The pattern alone decides whether the text gets a separator, so both must end alike
    // beforehand.
    if (!endetMit(muster, trenner)) {
        muster += trenner;
        wert += trenner;
    }
    muster += "yyyy";
    wert += std::to_string(jahr);
}

// For the end of a period, "2014" with "yyyy" grows to "122014" and then to "31122014". Without a
// year in the pattern February would count 28 days, because the parse falls back to 1970.
void DatumMitMuster::ergaenzeMonatUndTag(DatumsBezug bezug) {
    const std::string trenner = getTrenner(muster);
    if (!enthaelt(muster, 'M')) {
        muster = "MM" + trenner + muster;
        wert = getErgaenzungsMonat(bezug) + trenner + wert;
    }
    if (!enthaelt(muster, 'd')) {
        muster = "dd" + trenner + muster;
        // The month is already in place, so the last day is the one of that month.
        const std::string tag = bezug == DATUMSBEZUG_ANFANG
                                    ? std::string("01")
                                    : getLetzterTagText(DatumMitMuster("01" + trenner + wert, muster));
        wert = tag + trenner + wert;
    }
}

void DatumMitMuster::gleicheTrennerAn() {
    const std::string trenner = getTrenner(muster);
    if (trenner.empty()) return;
    if (endetMit(wert, trenner) && !endetMit(muster, trenner)) {
        muster += trenner;
    } else if (endetMit(muster, trenner) && !endetMit(wert, trenner)) {
        wert += trenner;
    }
}

// The pair is passed by value, so completing it leaves the caller's object as it was.
boost::gregorian::date parseDatumMitJahr(DatumMitMuster datum, int jahr) {
    datum.ergaenzeJahr(jahr);
    return parseDatumMitPruefung(datum);
}

boost::gregorian::date parseDatumErgaenzt(DatumMitMuster datum, DatumsBezug bezug, int jahr) {
    datum.ergaenzeJahr(jahr);
    datum.ergaenzeMonatUndTag(bezug);
    return parseDatumMitPruefung(datum);
}

}  // namespace palvexrules_21_0
