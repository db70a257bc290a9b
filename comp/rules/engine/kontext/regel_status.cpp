/*
 * Records the outcome of field reads in two flags, which stay set until loesche, and converts day
 * numbers to dates.
 */
#include "rules/engine/kontext/regel_status.h"

#include "rules/engine/kontext/tagesnummer.h"
#include "rules/engine/rational_number.h"

namespace palvexrules_21_0 {

// FELD_MIT_WERT sets nothing and does not clear flags from earlier reads.
bool Lesestatus::merkeFeldStatus(int feldStatus) {
    if (feldStatus == FELD_OHNE_WERT) {
        leerwertGelesen = true;
        return true;
    }
    if (feldStatus == FELD_UNBRAUCHBAR) {
        unbrauchbarGelesen = true;
        return true;
    }
    return false;
}

RationalNumber Lesestatus::unbrauchbarNull() {
    unbrauchbarGelesen = true;
    return RationalNumber(0);
}

// The special value is sorted out first, because from_day_number would compute a calendar date
// from it.
boost::gregorian::date zuDatum(Tagesnummer tag) {
    if (istKeinDatum(tag)) {
        return boost::gregorian::date(boost::date_time::not_a_date_time);
    }
    return boost::gregorian::date(boost::gregorian::gregorian_calendar::from_day_number(tag));
}

}  // namespace palvexrules_21_0
