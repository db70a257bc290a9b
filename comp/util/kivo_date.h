#pragma once
// A calendar date with a time of day.

#include <cstdint>
#include <string>

#include "util/simple_date.h"
#include "util/simple_time.h"

namespace kivo::util {

// The distance between two date-times; note that seconds come before minutes.
struct KivoDateDifference {
    bool positive = false;  // the first date-time lies after the second
    std::uint32_t days = 0;
    std::uint32_t hours = 0;
    std::uint32_t seconds = 0;
    std::uint32_t minutes = 0;
    std::uint32_t milliseconds = 0;
};

class KivoDate : public SimpleDate, public SimpleTime {
public:
    // Now, from the clock.
    KivoDate();
    // "dd.mm.yyyy[ hh:mm:ss]"; throws boost::bad_lexical_cast like parse.
    explicit KivoDate(const std::string& text);
    KivoDate(const KivoDate&) = default;
    KivoDate& operator=(const KivoDate&) = default;
    ~KivoDate() override = default;

    void setNow();
    std::int64_t toMilliseconds() const;

    bool operator==(const KivoDate& other) const { return toMilliseconds() == other.toMilliseconds(); }
    bool operator!=(const KivoDate& other) const { return toMilliseconds() != other.toMilliseconds(); }
    bool operator<(const KivoDate& other) const { return toMilliseconds() < other.toMilliseconds(); }
    bool operator<=(const KivoDate& other) const { return toMilliseconds() <= other.toMilliseconds(); }
    bool operator>(const KivoDate& other) const { return toMilliseconds() > other.toMilliseconds(); }
    bool operator>=(const KivoDate& other) const { return toMilliseconds() >= other.toMilliseconds(); }

    // Throws boost::numeric::positive_overflow or negative_overflow when the
    // day count does not fit 32 bits.
    KivoDateDifference difference(const KivoDate& other) const;

    // Whole days; the time of day stays.
    KivoDate operator+(std::int32_t days) const;
    KivoDate operator-(std::int32_t days) const;
    KivoDate& operator+=(std::int32_t days);
    KivoDate& operator-=(std::int32_t days);

    void add(std::int32_t year, std::int32_t month, std::int32_t day, std::uint32_t hour,
             std::uint32_t minute, std::uint32_t second, std::uint32_t millisecond);
    void subtract(std::int32_t year, std::int32_t month, std::int32_t day, std::uint32_t hour,
                  std::uint32_t minute, std::uint32_t second, std::uint32_t millisecond);

    // "dd.mm.yyyy hh:mm:ss"
    std::string toString() const;
    // "%c" is the toString form; then the time and the date placeholders.
    std::string format(const std::string& pattern) const;
    void parse(const std::string& text);

    // Reads a text of the form YYYYMMDDhhmmss into the date (missing fields 0,
    // millisecond 0); false, with the date unchanged, for an empty or blank text.
    static bool parseTimestamp(const std::string& text, KivoDate& date);
};

}  // namespace kivo::util
