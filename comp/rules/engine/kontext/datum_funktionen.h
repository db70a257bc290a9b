#pragma once
// Date functions of the rule language on day numbers; not-a-date-time reads
// as "no date" and gives 0 (or no date) instead of an error.

#include <string>

#include "rules/engine/kontext/tagesnummer.h"
#include "rules/engine/rational_number.h"

namespace palvexrules_21_0 {

class RegelKontext;

RationalNumber jahr(Tagesnummer datum);
RationalNumber monat(Tagesnummer datum);
RationalNumber tag(Tagesnummer datum);
// Full years from a to b; negative when b lies before a.
RationalNumber jahreZwischen(Tagesnummer a, Tagesnummer b);
// Full months from a to b; negative when b lies before a.
RationalNumber monateZwischen(Tagesnummer a, Tagesnummer b);
RationalNumber tageZwischen(Tagesnummer a, Tagesnummer b);

// The date of the integer parts; no date for values outside the calendar.
Tagesnummer datumAusTeilen(const RationalNumber& tagWert, const RationalNumber& monatWert,
                           const RationalNumber& jahrWert);
// The same with the year century * 100 + two-digit year.
Tagesnummer datumAusTeilen(const RationalNumber& tagWert, const RationalNumber& monatWert,
                           const RationalNumber& jahrhundert, const RationalNumber& zweistelligesJahr);
// The date a text denotes under the pattern, years completed with the meta
// data's year; the empty text gives no date.
Tagesnummer datumAusText(const RegelKontext& kontext, const std::string& text, const std::string& muster);

}  // namespace palvexrules_21_0
