#include "util/time_of_day.h"

#include <ctime>

#include "util/clock.h"

namespace kivo::util {

namespace {

// 100-nanosecond units between 1601-01-01 and 1970-01-01.
const std::int64_t fileTimeEpochOffset = 116444736000000000LL;

void initialiseTimeZoneOnce() {
    static const bool initialised = [] {
        tzset();
        return true;
    }();
    (void)initialised;
}

}  // namespace

TimeOfDay getTimeOfDay(TimeZoneInfo* zone) {
    const LocalDateTime current = now();
    std::tm local{};
    local.tm_year = current.year - 1900;
    local.tm_mon = current.month - 1;
    local.tm_mday = current.day;
    local.tm_hour = current.hour;
    local.tm_min = current.minute;
    local.tm_sec = current.second;
    local.tm_isdst = -1;
    TimeOfDay result;
    result.seconds = static_cast<std::int64_t>(std::mktime(&local));
    result.microseconds = current.microsecond;
    if (zone != nullptr) {
        initialiseTimeZoneOnce();
        zone->minutesWest = timezone / 60;
        zone->daylight = daylight;
    }
    return result;
}

TimeOfDay fileTimeToTimeOfDay(std::uint64_t fileTime) {
    // The offset is a multiple of 10, so dividing first gives the same count
    // and keeps every file time within 64 signed bits.
    const std::int64_t microseconds =
        static_cast<std::int64_t>(fileTime / 10) - fileTimeEpochOffset / 10;
    TimeOfDay result;
    result.seconds = microseconds / 1000000;
    result.microseconds = microseconds % 1000000;
    return result;
}

}  // namespace kivo::util
