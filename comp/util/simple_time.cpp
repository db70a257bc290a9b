#include "util/simple_time.h"

#include <limits>
#include <stdexcept>

#include <boost/lexical_cast.hpp>

#include "util/clock.h"
#include "util/string_utils.h"
#include "util/text_conversions.h"

namespace kivo::util {

namespace {

const char* const timeSeparator = ":";

std::string padded(std::uint32_t value, std::size_t width) {
    return zeroPad(toString(value), width);
}

std::uint32_t twelveHourHour(std::uint32_t hour) {
    if (hour == 0) {
        return 12;
    }
    return hour > 12 ? hour - 12 : hour;
}

// Midnight counts as morning and noon as afternoon, the usual reading of the
// 12-hour clock.
std::string amPm(std::uint32_t hour) {
    return hour < 12 ? "am" : "pm";
}

}  // namespace

SimpleTime::SimpleTime() { setNow(); }

SimpleTime::SimpleTime(std::uint32_t hour, std::uint32_t minute, std::uint32_t second,
                       std::uint32_t millisecond)
    : millisecond_(millisecond), second_(second), minute_(minute), hour_(hour) {}

void SimpleTime::setNow() {
    const LocalDateTime current = now();
    hour_ = static_cast<std::uint32_t>(current.hour);
    minute_ = static_cast<std::uint32_t>(current.minute);
    second_ = static_cast<std::uint32_t>(current.second);
    millisecond_ = static_cast<std::uint32_t>(current.microsecond / 1000);
}

std::int64_t SimpleTime::millisecondsOfDay() const {
    return millisecondsOfDay(hour_, minute_, second_, millisecond_);
}

std::int64_t SimpleTime::millisecondsOfDay(std::uint32_t hour, std::uint32_t minute,
                                           std::uint32_t second, std::uint32_t millisecond) {
    const std::int64_t seconds = (hour < 24 ? std::int64_t{hour} * 3600 : 0) +
                                 (minute < 60 ? std::int64_t{minute} * 60 : 0) +
                                 (second < 60 ? std::int64_t{second} : 0);
    return seconds * MILLISECONDS_PER_SECOND + millisecond;
}

std::int64_t SimpleTime::secondsOfDay() const {
    return millisecondsOfDay(hour_, minute_, second_, 0) / MILLISECONDS_PER_SECOND;
}

void SimpleTime::setFromMillisecondsOfDay(std::int64_t milliseconds) {
    splitMilliseconds(milliseconds, hour_, minute_, second_, millisecond_);
}

void SimpleTime::setFromSecondsOfDay(std::int64_t seconds) {
    splitSeconds(seconds, hour_, minute_, second_);
    millisecond_ = 0;
}

void SimpleTime::splitMilliseconds(std::int64_t milliseconds, std::uint32_t& hour,
                                   std::uint32_t& minute, std::uint32_t& second,
                                   std::uint32_t& millisecond) {
    hour = minute = second = millisecond = 0;
    if (milliseconds < 0 || milliseconds >= MILLISECONDS_PER_DAY) {
        return;
    }
    std::int64_t rest = milliseconds;
    hour = static_cast<std::uint32_t>(rest / MILLISECONDS_PER_HOUR);
    rest %= MILLISECONDS_PER_HOUR;
    minute = static_cast<std::uint32_t>(rest / MILLISECONDS_PER_MINUTE);
    rest %= MILLISECONDS_PER_MINUTE;
    second = static_cast<std::uint32_t>(rest / MILLISECONDS_PER_SECOND);
    millisecond = static_cast<std::uint32_t>(rest % MILLISECONDS_PER_SECOND);
}

void SimpleTime::splitSeconds(std::int64_t seconds, std::uint32_t& hour, std::uint32_t& minute,
                              std::uint32_t& second) {
    std::uint32_t millisecond = 0;
    const bool representable =
        seconds >= 0 && seconds < MILLISECONDS_PER_DAY / MILLISECONDS_PER_SECOND;
    splitMilliseconds(representable ? seconds * MILLISECONDS_PER_SECOND : -1, hour, minute,
                      second, millisecond);
}

std::uint32_t SimpleTime::add(std::uint32_t hour, std::uint32_t minute, std::uint32_t second,
                              std::uint32_t millisecond) {
    const std::int64_t total =
        millisecondsOfDay() + millisecondsOfDay(hour, minute, second, millisecond);
    const std::int64_t days = total / MILLISECONDS_PER_DAY;
    setFromMillisecondsOfDay(total - days * MILLISECONDS_PER_DAY);
    return static_cast<std::uint32_t>(days);
}

std::int32_t SimpleTime::subtract(std::uint32_t hour, std::uint32_t minute, std::uint32_t second,
                                  std::uint32_t millisecond) {
    std::int64_t difference =
        millisecondsOfDay() - millisecondsOfDay(hour, minute, second, millisecond);
    int sign = 1;
    if (difference < 0) {
        sign = -1;
        difference = -difference;
    }
    const std::int64_t days = difference / MILLISECONDS_PER_DAY;
    setFromMillisecondsOfDay(difference - days * MILLISECONDS_PER_DAY);
    return static_cast<std::int32_t>(days) * sign;
}

SimpleTime SimpleTime::operator+(const SimpleTime& other) const {
    SimpleTime result(*this);
    result += other;
    return result;
}

SimpleTime SimpleTime::operator-(const SimpleTime& other) const {
    SimpleTime result(*this);
    result -= other;
    return result;
}

SimpleTime& SimpleTime::operator+=(const SimpleTime& other) {
    add(other.hour_, other.minute_, other.second_, other.millisecond_);
    return *this;
}

SimpleTime& SimpleTime::operator-=(const SimpleTime& other) {
    subtract(other.hour_, other.minute_, other.second_, other.millisecond_);
    return *this;
}

std::string SimpleTime::toString() const {
    return padded(hour_, 2) + timeSeparator + padded(minute_, 2) + timeSeparator +
           padded(second_, 2);
}

std::string SimpleTime::format(const std::string& pattern) const {
    const std::string hour = padded(hour_, 2);
    const std::string hour12 = padded(twelveHourHour(hour_), 2);
    const std::string minute = padded(minute_, 2);
    const std::string second = padded(second_, 2);
    const std::string marker = amPm(hour_);
    std::string text = pattern;
    text = replaceAll(text, "%H", hour);
    text = replaceAll(text, "%I", hour12);
    text = replaceAll(text, "%M", minute);
    text = replaceAll(text, "%p", marker);
    text = replaceAll(text, "%r",
                      hour12 + timeSeparator + minute + timeSeparator + second + " " + marker);
    text = replaceAll(text, "%R", hour + timeSeparator + minute);
    text = replaceAll(text, "%S", second);
    text = replaceAll(text, "%T", toString());
    text = replaceAll(text, "%X", padded(millisecond_, 3));
    return text;
}

void SimpleTime::parse(const std::string& text) {
    std::string rest = text;
    second_ = static_cast<std::uint32_t>(boost::lexical_cast<int>(cutLastField(rest, ':')));
    minute_ = static_cast<std::uint32_t>(boost::lexical_cast<int>(cutLastField(rest, ':')));
    hour_ = static_cast<std::uint32_t>(boost::lexical_cast<int>(cutRight(rest, 2)));
    millisecond_ = 0;
}

std::int64_t SimpleTime::daysOfMilliseconds(std::int64_t milliseconds) {
    return milliseconds / MILLISECONDS_PER_DAY;
}

std::int64_t SimpleTime::millisecondsOfDays(std::int64_t days) {
    // Keeps every millisecond count and every difference of two of them within 64 bits.
    const std::int64_t limit = std::numeric_limits<std::int64_t>::max() / 2 / MILLISECONDS_PER_DAY;
    if (days > limit || days < -limit) {
        throw std::overflow_error("Datum au\xDF" "erhalb des darstellbaren Bereichs");
    }
    return days * MILLISECONDS_PER_DAY;
}

}  // namespace kivo::util
