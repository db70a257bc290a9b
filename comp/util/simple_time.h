#pragma once
// A time of day: hour, minute, second, millisecond. Fields are not validated;
// out-of-range hours, minutes and seconds count as 0 in the arithmetic.

#include <cstdint>
#include <string>

namespace kivo::util {

class SimpleTime {
public:
    static constexpr std::int64_t MILLISECONDS_PER_DAY = 86400000;
    static constexpr std::int64_t MILLISECONDS_PER_HOUR = 3600000;
    static constexpr std::int64_t MILLISECONDS_PER_MINUTE = 60000;
    static constexpr std::int64_t MILLISECONDS_PER_SECOND = 1000;

    // The current local time of the clock.
    SimpleTime();
    SimpleTime(std::uint32_t hour, std::uint32_t minute, std::uint32_t second,
               std::uint32_t millisecond);
    SimpleTime(const SimpleTime&) = default;
    SimpleTime& operator=(const SimpleTime&) = default;
    virtual ~SimpleTime() = default;

    std::uint32_t getHour() const { return hour_; }
    std::uint32_t getMinute() const { return minute_; }
    std::uint32_t getSecond() const { return second_; }
    std::uint32_t getMillisecond() const { return millisecond_; }
    void setHour(std::uint32_t hour) { hour_ = hour; }
    void setMinute(std::uint32_t minute) { minute_ = minute; }
    void setSecond(std::uint32_t second) { second_ = second; }
    void setMillisecond(std::uint32_t millisecond) { millisecond_ = millisecond; }

    void setNow();

    std::int64_t millisecondsOfDay() const;
    static std::int64_t millisecondsOfDay(std::uint32_t hour, std::uint32_t minute,
                                          std::uint32_t second, std::uint32_t millisecond);
    std::int64_t secondsOfDay() const;
    void setFromMillisecondsOfDay(std::int64_t milliseconds);
    void setFromSecondsOfDay(std::int64_t seconds);
    // All four parts 0 unless the count lies within one day.
    static void splitMilliseconds(std::int64_t milliseconds, std::uint32_t& hour,
                                  std::uint32_t& minute, std::uint32_t& second,
                                  std::uint32_t& millisecond);
    static void splitSeconds(std::int64_t seconds, std::uint32_t& hour, std::uint32_t& minute,
                             std::uint32_t& second);

    // Adds a duration; answers the number of whole days carried over.
    std::uint32_t add(std::uint32_t hour, std::uint32_t minute, std::uint32_t second,
                      std::uint32_t millisecond);
    // Keeps the absolute difference; answers the days carried, negative when
    // the subtrahend was the larger time.
    std::int32_t subtract(std::uint32_t hour, std::uint32_t minute, std::uint32_t second,
                          std::uint32_t millisecond);
    SimpleTime operator+(const SimpleTime& other) const;
    SimpleTime operator-(const SimpleTime& other) const;
    SimpleTime& operator+=(const SimpleTime& other);
    SimpleTime& operator-=(const SimpleTime& other);

    bool operator==(const SimpleTime& other) const { return millisecondsOfDay() == other.millisecondsOfDay(); }
    bool operator!=(const SimpleTime& other) const { return millisecondsOfDay() != other.millisecondsOfDay(); }
    bool operator<(const SimpleTime& other) const { return millisecondsOfDay() < other.millisecondsOfDay(); }
    bool operator<=(const SimpleTime& other) const { return millisecondsOfDay() <= other.millisecondsOfDay(); }
    bool operator>(const SimpleTime& other) const { return millisecondsOfDay() > other.millisecondsOfDay(); }
    bool operator>=(const SimpleTime& other) const { return millisecondsOfDay() >= other.millisecondsOfDay(); }

    // "hh:mm:ss"
    std::string toString() const;
    // Replaces %H %I %M %p %r %R %S %T %X in this order.
    std::string format(const std::string& pattern) const;
    // "hh:mm:ss"; throws boost::bad_lexical_cast for a missing or non-numeric piece.
    void parse(const std::string& text);

    static std::int64_t daysOfMilliseconds(std::int64_t milliseconds);
    static std::int64_t millisecondsOfDays(std::int64_t days);

private:
    std::uint32_t millisecond_ = 0;
    std::uint32_t second_ = 0;
    std::uint32_t minute_ = 0;
    std::uint32_t hour_ = 0;
};

}  // namespace kivo::util
