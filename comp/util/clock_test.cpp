/*
 * Checks that nested clock replacements take effect and unwind in reverse order, and that the
 * system clock's fields lie in their ranges.
 */
#include "util/clock.h"

#include <gtest/gtest.h>

namespace kivo::util {
namespace {

TEST(ClockTest, ScopedClockFixesTheDateAndRestoresThePreviousClock) {
    const auto before = currentClock();
    {
        ScopedClock fixed(FixedClock(2014, 3, 5, 9, 30, 0));
        const LocalDateTime moment = now();
        EXPECT_EQ(moment.year, 2014);
        EXPECT_EQ(moment.month, 3);
        EXPECT_EQ(moment.day, 5);
        EXPECT_EQ(moment.hour, 9);
        EXPECT_EQ(moment.minute, 30);
        EXPECT_EQ(microsecondsElapsed(), 0);
        {
            ScopedClock inner(FixedClock(2016, 2, 29));
            EXPECT_EQ(now().year, 2016);
        }
        // The end of the inner scope must bring back the outer fixed clock, not the system clock.
        EXPECT_EQ(now().year, 2014);
    }
    // Compares pointers, so the very same clock object must be back, not merely an equal one.
    EXPECT_EQ(currentClock(), before);
}

TEST(ClockTest, SystemClockGivesAPlausibleLocalDate) {
    const LocalDateTime moment = SystemClock().now();
    EXPECT_GE(moment.year, 2014);
    EXPECT_GE(moment.month, 1);
    EXPECT_LE(moment.month, 12);
    EXPECT_GE(moment.day, 1);
    EXPECT_LE(moment.day, 31);
    EXPECT_GE(moment.microsecond, 0);
    EXPECT_LT(moment.microsecond, 1000000);
}

}  // namespace
}  // namespace kivo::util
