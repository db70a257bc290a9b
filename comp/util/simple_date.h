#pragma once
// A calendar date on the proleptic Gregorian calendar: year, month, day.
// Fields hold whatever they were given; only the day-number arithmetic needs
// a month from 1 to 12 and refuses others.

#include <cstdint>
#include <string>

namespace kivo::util {

class SimpleDate {
public:
    // Today, from the clock.
    SimpleDate();
    SimpleDate(std::int32_t year, std::int32_t month, std::int32_t day);
    SimpleDate(const SimpleDate&) = default;
    SimpleDate& operator=(const SimpleDate&) = default;
    virtual ~SimpleDate() = default;

    std::int32_t getYear() const { return year_; }
    std::int32_t getMonth() const { return month_; }
    std::int32_t getDay() const { return day_; }
    void setYear(std::int32_t year) { year_ = year; }
    void setMonth(std::int32_t month) { month_ = month; }
    void setDay(std::int32_t day) { day_ = day; }

    void setToday();

    static bool isLeapYear(std::int32_t year);
    // Sum of the lengths of the months before the given one; 0 below February.
    // Throws std::out_of_range for a month above December.
    static std::int32_t daysBeforeMonth(std::int32_t month, std::int32_t year);

    // Days since 31 December of year 0 (1 January of year 1 is day 1).
    // Throws std::out_of_range for a month outside 1 to 12.
    std::int64_t dayNumber() const;
    static std::int64_t dayNumber(std::int32_t year, std::int32_t month, std::int32_t day);
    std::int64_t dayNumberInMilliseconds() const;
    std::int32_t dayOfYear() const;
    void setFromDayNumber(std::int64_t days);

    void addDays(std::int32_t days);
    void subtractDays(std::int32_t days);
    SimpleDate operator+(std::int32_t days) const;
    SimpleDate operator-(std::int32_t days) const;
    SimpleDate& operator+=(std::int32_t days);
    SimpleDate& operator-=(std::int32_t days);

    // Adds or subtracts the day number of the given date: add(1, 1, n) moves n days on.
    void add(std::int32_t year, std::int32_t month, std::int32_t day);
    void subtract(std::int32_t year, std::int32_t month, std::int32_t day);
    SimpleDate operator+(const SimpleDate& other) const;
    SimpleDate operator-(const SimpleDate& other) const;
    SimpleDate& operator+=(const SimpleDate& other);
    SimpleDate& operator-=(const SimpleDate& other);

    bool operator==(const SimpleDate& other) const { return dayNumber() == other.dayNumber(); }
    bool operator!=(const SimpleDate& other) const { return dayNumber() != other.dayNumber(); }
    bool operator<(const SimpleDate& other) const { return dayNumber() < other.dayNumber(); }
    bool operator<=(const SimpleDate& other) const { return dayNumber() <= other.dayNumber(); }
    bool operator>(const SimpleDate& other) const { return dayNumber() > other.dayNumber(); }
    bool operator>=(const SimpleDate& other) const { return dayNumber() >= other.dayNumber(); }

    // "dd.mm.yyyy"
    std::string toString() const;
    // Replaces %C %d %D %e %F %m %y %Y in this order.
    std::string format(const std::string& pattern) const;
    // "dd.mm.yyyy"; throws boost::bad_lexical_cast for a missing or non-numeric piece.
    void parse(const std::string& text);

private:
    void moveByDays(std::int64_t days);

    std::int32_t year_ = 1;
    std::int32_t month_ = 1;
    std::int32_t day_ = 1;
};

}  // namespace kivo::util
