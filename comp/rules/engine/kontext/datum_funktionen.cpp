/*
 * Computes calendar parts and distances from day numbers and builds day numbers from parts or
 * text. Years and months are worked out on Boost Gregorian dates, days as a plain difference of
 * the numbers. Both builders from parts meet in the three-part datumAusTeilen, which answers
 * impossible values with no date; datumAusText instead lets the parser's exceptions pass to the
 * caller.
 */
#include "rules/engine/kontext/datum_funktionen.h"

#include <cstdint>

#include "rules/engine/kontext/regel_kontext.h"
#include "rules/formats/iface/datum_mit_muster.h"
#include "rules/meta/iface/meta_data_validierung.h"

namespace palvexrules_21_0 {

namespace {

using boost::gregorian::date;

bool einerOhneDatum(Tagesnummer a, Tagesnummer b) {
    return istKeinDatum(a) || istKeinDatum(b);
}

// Expects von not after bis. The difference of the calendar years is one too high while the last
// anniversary is still to come: 1 July 2013 to 30 June 2014 gives 1, then 0.
long volleJahre(const date& von, const date& bis) {
    long jahre = static_cast<long>(bis.year()) - static_cast<long>(von.year());
    if (bis < von + boost::gregorian::years(static_cast<int>(jahre))) {
        --jahre;
    }
    return jahre;
}

long volleMonate(const date& von, const date& bis) {
    long monate = 12 * volleJahre(von, bis);
    // Counts on from the full years until the date lies past bis; 1 July 2013 to 30 June 2014
    // stops at 12 and returns 11. Adding to von itself keeps a day cut by a short month from
    // carrying over: 30 January 2014 gives 28 February, then 30 March.
    while (von + boost::gregorian::months(static_cast<int>(monate)) <= bis) {
        ++monate;
    }
    return monate - 1;
}

bool imBereich(std::int64_t wert, std::int64_t von, std::int64_t bis) {
    return wert >= von && wert <= bis;
}

}  // namespace

RationalNumber jahr(Tagesnummer datum) {
    return istKeinDatum(datum) ? RationalNumber(0) : RationalNumber(static_cast<int>(zuDatum(datum).year()));
}

RationalNumber monat(Tagesnummer datum) {
    return istKeinDatum(datum) ? RationalNumber(0) : RationalNumber(static_cast<int>(zuDatum(datum).month()));
}

RationalNumber tag(Tagesnummer datum) {
    return istKeinDatum(datum) ? RationalNumber(0) : RationalNumber(static_cast<int>(zuDatum(datum).day()));
}

RationalNumber jahreZwischen(Tagesnummer a, Tagesnummer b) {
    if (einerOhneDatum(a, b)) {
        return RationalNumber(0);
    }
    // The helper needs the earlier date first, so a reversed pair is swapped and the result
    // negated.
    if (b < a) {
        return RationalNumber(static_cast<std::int64_t>(-volleJahre(zuDatum(b), zuDatum(a))));
    }
    return RationalNumber(static_cast<std::int64_t>(volleJahre(zuDatum(a), zuDatum(b))));
}

RationalNumber monateZwischen(Tagesnummer a, Tagesnummer b) {
    if (einerOhneDatum(a, b)) {
        return RationalNumber(0);
    }
    if (b < a) {
        return RationalNumber(static_cast<std::int64_t>(-volleMonate(zuDatum(b), zuDatum(a))));
    }
    return RationalNumber(static_cast<std::int64_t>(volleMonate(zuDatum(a), zuDatum(b))));
}

RationalNumber tageZwischen(Tagesnummer a, Tagesnummer b) {
    if (einerOhneDatum(a, b)) {
        return RationalNumber(0);
    }
    return RationalNumber(static_cast<std::int64_t>(b) - static_cast<std::int64_t>(a));
}

Tagesnummer datumAusTeilen(const RationalNumber& tagWert, const RationalNumber& monatWert,
                           const RationalNumber& jahrWert) {
    const std::int64_t t = tagWert.ganzzahl();
    const std::int64_t m = monatWert.ganzzahl();
    const std::int64_t j = jahrWert.ganzzahl();
    // The ranges must be checked before the casts: as an unsigned short, 67550 would turn into the
    // year 2014.
    if (!imBereich(t, 1, 31) || !imBereich(m, 1, 12) || !imBereich(j, 1400, 10000)) {
        return keinDatum();
    }
    // 31 February passes the ranges but not the month's length; the date constructor would throw
    // for it.
    if (t > boost::gregorian::gregorian_calendar::end_of_month_day(static_cast<unsigned short>(j),
                                                                     static_cast<unsigned short>(m))) {
        return keinDatum();
    }
    return zuTagesnummer(date(static_cast<unsigned short>(j), static_cast<unsigned short>(m),
                              static_cast<unsigned short>(t)));
}

Tagesnummer datumAusTeilen(const RationalNumber& tagWert, const RationalNumber& monatWert,
                           const RationalNumber& jahrhundert, const RationalNumber& zweistelligesJahr) {
    const std::int64_t hundert = jahrhundert.ganzzahl();
    // This bound and the remainder modulo 10000 below keep the sum from overflowing; 20 and 12
    // give 2012.
    if (!imBereich(hundert, 0, 100)) {
        return keinDatum();
    }
    return datumAusTeilen(tagWert, monatWert, RationalNumber(hundert * 100 + zweistelligesJahr.ganzzahl() % 10000));
}

Tagesnummer datumAusText(const RegelKontext& kontext, const std::string& text, const std::string& muster) {
    if (text.empty()) {
        return keinDatum();
    }
    return zuTagesnummer(parseDatumMitJahr(DatumMitMuster(text, muster), kontext.getMeta()->getVZZahl()));
}

}  // namespace palvexrules_21_0
