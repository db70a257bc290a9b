#pragma once
// Time of day in the POSIX manner: seconds and microseconds since 1970-01-01.

#include <cstdint>

namespace kivo::util {

struct TimeOfDay {
    std::int64_t seconds = 0;
    std::int64_t microseconds = 0;
};

struct TimeZoneInfo {
    long minutesWest = 0;  // offset of the local time zone, in minutes
    int daylight = 0;      // whether the zone has a daylight-saving rule
};

// The current time of the clock, optionally with the local time zone.
TimeOfDay getTimeOfDay(TimeZoneInfo* zone = nullptr);

// A Windows file time (100-nanosecond units since 1601-01-01) as seconds and
// microseconds since 1970-01-01.
TimeOfDay fileTimeToTimeOfDay(std::uint64_t fileTime);

}  // namespace kivo::util
