#pragma once
// Dates of the rule language: Gregorian day numbers, with the special value
// not-a-date-time for an empty date.

#include <cstdint>

#include <boost/date_time/gregorian/gregorian_types.hpp>

namespace palvexrules_21_0 {

using Tagesnummer = boost::gregorian::date::date_int_type;

inline Tagesnummer keinDatum() {
    return boost::gregorian::date(boost::date_time::not_a_date_time).day_number();
}

inline bool istKeinDatum(Tagesnummer tag) {
    return tag == keinDatum();
}

inline Tagesnummer zuTagesnummer(const boost::gregorian::date& datum) {
    return datum.day_number();
}

// A Gregorian date for a valid day number; not-a-date-time for the special value.
boost::gregorian::date zuDatum(Tagesnummer tag);

}  // namespace palvexrules_21_0
