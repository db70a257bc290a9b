#pragma once
// The one source of "today" and "now" for the whole system.
//
// Everything that depends on the date (the check-mode date, two-digit-year
// pivots, date defaults, durations in log lines) asks this clock, never the
// operating system directly, so that tests can fix the date with ScopedClock.

#include <chrono>
#include <cstdint>
#include <ctime>
#include <memory>
#include <mutex>
#include <utility>

namespace kivo::util {

// A local civil date and time of day.
struct LocalDateTime {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int microsecond = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    // The local date and time.
    virtual LocalDateTime now() const = 0;
    // A steadily rising count of microseconds, for measuring durations.
    virtual std::int64_t microsecondsElapsed() const = 0;
};

// The operating system's clock, in the local time zone.
class SystemClock : public Clock {
public:
    LocalDateTime now() const override {
        const auto point = std::chrono::system_clock::now();
        const std::time_t seconds = std::chrono::system_clock::to_time_t(point);
        std::tm local{};
        localtime_r(&seconds, &local);
        const auto sinceEpoch = point.time_since_epoch();
        const auto micros =
            std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count() % 1000000;
        LocalDateTime result;
        result.year = local.tm_year + 1900;
        result.month = local.tm_mon + 1;
        result.day = local.tm_mday;
        result.hour = local.tm_hour;
        result.minute = local.tm_min;
        result.second = local.tm_sec;
        result.microsecond = static_cast<int>(micros < 0 ? micros + 1000000 : micros);
        return result;
    }
    std::int64_t microsecondsElapsed() const override {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

// A clock that stands still at one moment; durations measured with it are 0.
class FixedClock : public Clock {
public:
    explicit FixedClock(LocalDateTime moment) : moment_(moment) {}
    FixedClock(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
        : moment_{year, month, day, hour, minute, second, 0} {}
    LocalDateTime now() const override { return moment_; }
    std::int64_t microsecondsElapsed() const override { return 0; }

private:
    LocalDateTime moment_;
};

namespace detail {
struct ClockSlot {
    std::mutex mutex;
    std::shared_ptr<const Clock> clock = std::make_shared<SystemClock>();
};
inline ClockSlot& clockSlot() {
    static ClockSlot slot;
    return slot;
}
}  // namespace detail

// The clock in use; the system clock unless a ScopedClock replaced it.
inline std::shared_ptr<const Clock> currentClock() {
    auto& slot = detail::clockSlot();
    std::lock_guard<std::mutex> lock(slot.mutex);
    return slot.clock;
}

// Replaces the clock in use and answers the one it replaced.
inline std::shared_ptr<const Clock> exchangeClock(std::shared_ptr<const Clock> clock) {
    auto& slot = detail::clockSlot();
    std::lock_guard<std::mutex> lock(slot.mutex);
    std::swap(slot.clock, clock);
    return clock;
}

inline LocalDateTime now() { return currentClock()->now(); }
inline std::int64_t microsecondsElapsed() { return currentClock()->microsecondsElapsed(); }

// Puts a clock in place for the lifetime of this object, then restores the
// previous one. Tests use it to fix the date:
//     kivo::util::ScopedClock fixed(kivo::util::FixedClock(2014, 3, 5));
class ScopedClock {
public:
    explicit ScopedClock(const FixedClock& clock)
        : previous_(exchangeClock(std::make_shared<FixedClock>(clock))) {}
    explicit ScopedClock(std::shared_ptr<const Clock> clock)
        : previous_(exchangeClock(std::move(clock))) {}
    ~ScopedClock() { exchangeClock(std::move(previous_)); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    std::shared_ptr<const Clock> previous_;
};

}  // namespace kivo::util
