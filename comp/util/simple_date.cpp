#include "util/simple_date.h"

#include <limits>
#include <stdexcept>

#include <boost/lexical_cast.hpp>

#include "util/clock.h"
#include "util/simple_time.h"
#include "util/string_utils.h"
#include "util/text_conversions.h"

namespace kivo::util {

namespace {

const char* const dateSeparator = ".";

const std::int32_t monthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

std::int32_t monthLength(std::int32_t month, std::int32_t year) {
    return month == 2 && SimpleDate::isLeapYear(year) ? 29 : monthLengths[month - 1];
}

void requireMonthInTable(std::int32_t month) {
    if (month < 1 || month > 12) {
        throw std::out_of_range("Ung\xFCltiger Monat f\xFCr die Tagesrechnung: " +
                                toString(month));
    }
}

std::string padded(std::int64_t value, std::size_t width) {
    return zeroPad(toString(static_cast<long long>(value)), width);
}

// Days from day 1 to 1 January of the year.
std::int64_t daysBeforeYear(std::int64_t year) {
    const std::int64_t y1 = year - 1;
    return 365 * y1 + y1 / 4 - y1 / 100 + y1 / 400;
}

}  // namespace

SimpleDate::SimpleDate() { setToday(); }

SimpleDate::SimpleDate(std::int32_t year, std::int32_t month, std::int32_t day)
    : year_(year), month_(month), day_(day) {}

void SimpleDate::setToday() {
    const LocalDateTime current = now();
    year_ = current.year;
    month_ = current.month;
    day_ = current.day;
}

bool SimpleDate::isLeapYear(std::int32_t year) {
    if (year < 1) {
        return false;
    }
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

std::int32_t SimpleDate::daysBeforeMonth(std::int32_t month, std::int32_t year) {
    if (month > 12) {
        requireMonthInTable(month);
    }
    std::int32_t days = 0;
    for (std::int32_t m = 1; m < month; ++m) {
        days += monthLength(m, year);
    }
    return days;
}

std::int64_t SimpleDate::dayNumber() const { return dayNumber(year_, month_, day_); }

std::int64_t SimpleDate::dayNumber(std::int32_t year, std::int32_t month, std::int32_t day) {
    requireMonthInTable(month);
    return daysBeforeYear(year) + daysBeforeMonth(month, year) + day;
}

std::int64_t SimpleDate::dayNumberInMilliseconds() const {
    return SimpleTime::millisecondsOfDays(dayNumber());
}

std::int32_t SimpleDate::dayOfYear() const { return daysBeforeMonth(month_, year_) + day_; }

void SimpleDate::setFromDayNumber(std::int64_t days) {
    // Beyond this no 32-bit year can be reached, and the estimate below stays within 64 bits.
    const std::int64_t reachable = std::int64_t{366} * std::numeric_limits<std::int32_t>::max();
    if (days > reachable || days < -reachable) {
        throw std::overflow_error("Datum au\xDF" "erhalb des darstellbaren Bereichs");
    }
    // First estimate of the year from the mean length of a Gregorian year,
    // then corrected until 1 January of it lies on or before the day.
    std::int64_t year = days * 400 / 146097 + 1;
    while (daysBeforeYear(year) + 1 > days) {
        --year;
    }
    while (daysBeforeYear(year + 1) + 1 <= days) {
        ++year;
    }
    if (year < std::numeric_limits<std::int32_t>::min() ||
        year > std::numeric_limits<std::int32_t>::max()) {
        throw std::overflow_error("Datum au\xDF" "erhalb des darstellbaren Bereichs");
    }
    const std::int32_t fullYear = static_cast<std::int32_t>(year);
    std::int64_t dayInYear = days - daysBeforeYear(year);
    std::int32_t month = 1;
    while (month < 12 && dayInYear > monthLength(month, fullYear)) {
        dayInYear -= monthLength(month, fullYear);
        ++month;
    }
    year_ = fullYear;
    month_ = month;
    day_ = static_cast<std::int32_t>(dayInYear);
}

void SimpleDate::moveByDays(std::int64_t days) {
    setFromDayNumber(dayNumber() + days);
}

void SimpleDate::addDays(std::int32_t days) { moveByDays(days); }

void SimpleDate::subtractDays(std::int32_t days) { moveByDays(-std::int64_t{days}); }

SimpleDate SimpleDate::operator+(std::int32_t days) const {
    SimpleDate result(*this);
    result.addDays(days);
    return result;
}

SimpleDate SimpleDate::operator-(std::int32_t days) const {
    SimpleDate result(*this);
    result.subtractDays(days);
    return result;
}

SimpleDate& SimpleDate::operator+=(std::int32_t days) {
    addDays(days);
    return *this;
}

SimpleDate& SimpleDate::operator-=(std::int32_t days) {
    subtractDays(days);
    return *this;
}

void SimpleDate::add(std::int32_t year, std::int32_t month, std::int32_t day) {
    moveByDays(dayNumber(year, month, day));
}

void SimpleDate::subtract(std::int32_t year, std::int32_t month, std::int32_t day) {
    moveByDays(-dayNumber(year, month, day));
}

SimpleDate SimpleDate::operator+(const SimpleDate& other) const {
    SimpleDate result(*this);
    result += other;
    return result;
}

SimpleDate SimpleDate::operator-(const SimpleDate& other) const {
    SimpleDate result(*this);
    result -= other;
    return result;
}

SimpleDate& SimpleDate::operator+=(const SimpleDate& other) {
    add(other.year_, other.month_, other.day_);
    return *this;
}

SimpleDate& SimpleDate::operator-=(const SimpleDate& other) {
    subtract(other.year_, other.month_, other.day_);
    return *this;
}

std::string SimpleDate::toString() const {
    return padded(day_, 2) + dateSeparator + padded(month_, 2) + dateSeparator +
           padded(year_, 4);
}

std::string SimpleDate::format(const std::string& pattern) const {
    const std::string day = padded(day_, 2);
    const std::string month = padded(month_, 2);
    const std::string yearOfCentury = padded(year_ % 100, 2);
    std::string text = pattern;
    text = replaceAll(text, "%C", padded(year_ / 100, 2));
    text = replaceAll(text, "%d", day);
    text = replaceAll(text, "%D", day + dateSeparator + month + dateSeparator + yearOfCentury);
    text = replaceAll(text, "%e", kivo::util::toString(month_));
    text = replaceAll(text, "%F", toString());
    text = replaceAll(text, "%m", month);
    text = replaceAll(text, "%y", yearOfCentury);
    text = replaceAll(text, "%Y", padded(year_, 4));
    return text;
}

void SimpleDate::parse(const std::string& text) {
    std::string rest = text;
    day_ = boost::lexical_cast<int>(cutFirstField(rest, '.'));
    month_ = boost::lexical_cast<int>(cutFirstField(rest, '.'));
    year_ = boost::lexical_cast<int>(rest);
}

}  // namespace kivo::util
