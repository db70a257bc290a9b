/*
 * Joins a calendar date and a time of day, inherited from two base classes, into one timestamp.
 * Arithmetic runs on the time first and hands the overflow in days to the date, while differences
 * are taken on a single millisecond count for both parts. Parsing and formatting split the work
 * between the bases in the same way.
 */
#include "util/kivo_date.h"

#include <cstdio>
#include <limits>

#include <boost/numeric/conversion/cast.hpp>

#include "util/string_utils.h"

namespace kivo::util {

namespace {

// Whether minuend - subtrahend, or its negation, would not fit 64 signed bits.
bool exceedsSignedRange(std::int64_t minuend, std::int64_t subtrahend) {
    // The comparison is rearranged so that it cannot overflow itself: a limit is only ever moved
    // inwards. For subtrahend -1, a minuend equal to the maximum is reported.
    if (subtrahend < 0) {
        return minuend > std::numeric_limits<std::int64_t>::max() + subtrahend;
    }
    // The equal case counts as exceeding because a difference of exactly the minimum fits 64 bits
    // but its negation does not, and difference negates it.
    return minuend <= std::numeric_limits<std::int64_t>::min() + subtrahend;
}

}  // namespace

// The bases start with placeholder values that setNow replaces at once.
KivoDate::KivoDate() : SimpleDate(1, 1, 1), SimpleTime(0, 0, 0, 0) { setNow(); }

KivoDate::KivoDate(const std::string& text) : SimpleDate(1, 1, 1), SimpleTime(0, 0, 0, 0) {
    parse(text);
}

void KivoDate::setNow() {
    SimpleTime::setNow();
    SimpleDate::setToday();
}

std::int64_t KivoDate::toMilliseconds() const {
    return dayNumberInMilliseconds() + millisecondsOfDay();
}

KivoDateDifference KivoDate::difference(const KivoDate& other) const {
    const std::int64_t mine = toMilliseconds();
    const std::int64_t theirs = other.toMilliseconds();
    // Each count lies within about half the 64-bit range, but the time of day
    // is not validated: two counts near opposite ends can lie further apart
    // than 64 bits hold, a distance far beyond any 32-bit day count.
    if (exceedsSignedRange(mine, theirs)) {
        throw boost::numeric::positive_overflow();
    }
    std::int64_t distance = mine - theirs;
    KivoDateDifference result;
    // Equal moments give positive false and a distance of 0.
    result.positive = distance > 0;
    if (distance <= 0) {
        distance = -distance;
    }
    // Throws when the day count exceeds 2147483647. The distance is no longer negative here, so
    // the cast to unsigned keeps the value.
    result.days = static_cast<std::uint32_t>(
        boost::numeric_cast<std::int32_t>(distance / MILLISECONDS_PER_DAY));
    splitMilliseconds(distance % MILLISECONDS_PER_DAY, result.hours, result.minutes,
                      result.seconds, result.milliseconds);
    return result;
}

KivoDate KivoDate::operator+(std::int32_t days) const {
    KivoDate result(*this);
    result.addDays(days);
    return result;
}

KivoDate KivoDate::operator-(std::int32_t days) const {
    KivoDate result(*this);
    result.subtractDays(days);
    return result;
}

KivoDate& KivoDate::operator+=(std::int32_t days) {
    addDays(days);
    return *this;
}

KivoDate& KivoDate::operator-=(std::int32_t days) {
    subtractDays(days);
    return *this;
}

void KivoDate::add(std::int32_t year, std::int32_t month, std::int32_t day, std::uint32_t hour,
                   std::uint32_t minute, std::uint32_t second, std::uint32_t millisecond) {
    // The time goes first because its carry belongs to the day count: a carry of 1 turns 2 days
    // into 3. The sum is formed in 64 bits, since adding an unsigned carry to a negative 32-bit
    // day would be computed unsigned.
    const std::uint32_t carry = SimpleTime::add(hour, minute, second, millisecond);
    SimpleDate::add(year, month, static_cast<std::int32_t>(std::int64_t{day} + carry));
}

void KivoDate::subtract(std::int32_t year, std::int32_t month, std::int32_t day,
                        std::uint32_t hour, std::uint32_t minute, std::uint32_t second,
                        std::uint32_t millisecond) {
    const std::int32_t carry = SimpleTime::subtract(hour, minute, second, millisecond);
    // The carry is signed and taken off the days to subtract, so a carry of -1 turns 2 days into
    // 3.
    SimpleDate::subtract(year, month, static_cast<std::int32_t>(std::int64_t{day} - carry));
}

std::string KivoDate::toString() const {
    return SimpleDate::toString() + " " + SimpleTime::toString();
}

std::string KivoDate::format(const std::string& pattern) const {
    // %c needs both date and time, which neither base has alone, so it is replaced before the
    // pattern reaches them.
    const std::string withFullForm = replaceAll(pattern, "%c", toString());
    return SimpleDate::format(SimpleTime::format(withFullForm));
}

void KivoDate::parse(const std::string& text) {
    std::string datePart;
    std::string timePart;
    splitAtFirst(" ", text, datePart, timePart);
    SimpleDate::parse(datePart);
    // Midnight is assumed only if the text has no space at all; otherwise the part after the first
    // space is parsed as it is.
    SimpleTime::parse(text.find(' ') == std::string::npos ? std::string("00:00:00") : timePart);
}

bool KivoDate::parseTimestamp(const std::string& text, KivoDate& date) {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // Every field has a width limit, so no conversion can overflow.
    const int fields = std::sscanf(text.c_str(), "%4d%2d%2d%2d%2d%2d", &year, &month, &day,
                                   &hour, &minute, &second);
    // EOF means the text ended before the first number, as an empty one does; date is then left
    // unchanged. Numbers missing later keep their 0, so "20140305" gives midnight of that day.
    if (fields == EOF) {
        return false;
    }
    date.setYear(year);
    date.setMonth(month);
    date.setDay(day);
    date.setHour(static_cast<std::uint32_t>(hour));
    date.setMinute(static_cast<std::uint32_t>(minute));
    date.setSecond(static_cast<std::uint32_t>(second));
    // The text carries no milliseconds, so a value left in date from before must be cleared.
    date.setMillisecond(0);
    return true;
}

}  // namespace kivo::util
