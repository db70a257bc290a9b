#include "util/kivo_date.h"

#include <stdexcept>

#include <boost/lexical_cast.hpp>
#include <boost/numeric/conversion/cast.hpp>
#include <gtest/gtest.h>

#include "util/clock.h"
#include "util/time_of_day.h"

namespace kivo::util {
namespace {

TEST(SimpleDateTest, DayNumbersRoundTrip) {
    EXPECT_EQ(1, SimpleDate(1, 1, 1).dayNumber());
    EXPECT_EQ(735264, SimpleDate(2014, 1, 31).dayNumber());
    const SimpleDate dates[] = {
        {1, 1, 1},      {2014, 1, 31},  {2014, 2, 28}, {2016, 2, 29}, {2014, 4, 30},
        {2014, 12, 31}, {2000, 12, 31}, {1900, 3, 1},  {2400, 2, 29}, {9999, 12, 31},
    };
    for (const SimpleDate& date : dates) {
        SimpleDate back(1, 1, 1);
        back.setFromDayNumber(date.dayNumber());
        EXPECT_EQ(date.toString(), back.toString());
    }
    // Every day of two years, a leap year among them.
    SimpleDate walking(2015, 1, 1);
    for (int i = 0; i < 731; ++i) {
        SimpleDate next = walking + 1;
        EXPECT_EQ(walking.dayNumber() + 1, next.dayNumber()) << walking.toString();
        walking = next;
    }
    EXPECT_EQ("01.01.2017", walking.toString());
}

TEST(SimpleDateTest, LeapYears) {
    EXPECT_FALSE(SimpleDate::isLeapYear(1900));
    EXPECT_TRUE(SimpleDate::isLeapYear(2000));
    EXPECT_TRUE(SimpleDate::isLeapYear(2016));
    EXPECT_FALSE(SimpleDate::isLeapYear(2014));
    EXPECT_FALSE(SimpleDate::isLeapYear(0));
    EXPECT_FALSE(SimpleDate::isLeapYear(-4));
}

TEST(SimpleDateTest, DayArithmetic) {
    EXPECT_EQ("01.01.2015", (SimpleDate(2014, 12, 31) + 1).toString());
    EXPECT_EQ("29.02.2016", (SimpleDate(2016, 3, 1) - 1).toString());
    SimpleDate date(2014, 3, 5);
    date.add(1, 1, 10);  // the day number of 10.1.1 is 10
    EXPECT_EQ("15.03.2014", date.toString());
    date -= 15;
    EXPECT_EQ("28.02.2014", date.toString());
    EXPECT_EQ(59, date.dayOfYear());
    EXPECT_LT(SimpleDate(2014, 2, 28), SimpleDate(2014, 3, 1));
}

TEST(SimpleDateTest, MonthOutsideTheYearNeverReachesTheMonthTable) {
    const SimpleDate thirteenth(2014, 13, 1);
    EXPECT_EQ("01.13.2014", thirteenth.toString());  // still prints as given
    EXPECT_THROW(thirteenth.dayNumber(), std::out_of_range);
    EXPECT_THROW(SimpleDate::daysBeforeMonth(13, 2014), std::out_of_range);
    EXPECT_THROW(SimpleDate::dayNumber(2014, 200, 1), std::out_of_range);
    EXPECT_THROW(SimpleDate(2014, 0, 1).dayNumber(), std::out_of_range);
    EXPECT_THROW(SimpleDate(2014, -3, 1).dayNumber(), std::out_of_range);
    EXPECT_EQ(0, SimpleDate::daysBeforeMonth(0, 2014));
    EXPECT_THROW(SimpleDate(2014, 13, 1) + 1, std::out_of_range);
    EXPECT_THROW((void)(SimpleDate(2014, 13, 1) < SimpleDate(2014, 1, 1)), std::out_of_range);
}

TEST(SimpleDateTest, ParseAndFormat) {
    SimpleDate date(1, 1, 1);
    date.parse("24.12.2014");
    EXPECT_EQ("24.12.2014", date.toString());
    EXPECT_THROW(date.parse("24.12"), boost::bad_lexical_cast);
    date.parse("99.13.2014");  // not validated
    EXPECT_EQ(99, date.getDay());
    EXPECT_EQ(13, date.getMonth());

    const SimpleDate march(2014, 3, 5);
    struct Case {
        const char* pattern;
        const char* text;
    };
    const Case cases[] = {
        {"%d.%m.%Y", "05.03.2014"}, {"%C", "20"},         {"%D", "05.03.14"},
        {"%e", "3"},                {"%F", "05.03.2014"}, {"%y/%Y/%Y", "14/2014/2014"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, march.format(c.pattern)) << c.pattern;
    }
    EXPECT_EQ("0099", SimpleDate(99, 1, 1).format("%Y"));
}

TEST(SimpleDateTest, TodayComesFromTheClock) {
    ScopedClock fixed(FixedClock(2014, 3, 5, 7, 5, 9));
    EXPECT_EQ("05.03.2014", SimpleDate().toString());
    EXPECT_EQ("07:05:09", SimpleTime().toString());
    EXPECT_EQ("05.03.2014 07:05:09", KivoDate().toString());
}

TEST(SimpleTimeTest, ArithmeticAndComparison) {
    SimpleTime late(23, 30, 0, 0);
    EXPECT_EQ(1u, late.add(1, 0, 0, 0));
    EXPECT_EQ("00:30:00", late.toString());

    SimpleTime one(1, 0, 0, 0);
    EXPECT_EQ(0, one.subtract(2, 0, 0, 0));
    EXPECT_EQ("01:00:00", one.toString());  // the absolute difference

    EXPECT_EQ(SimpleTime(10, 75, 0, 0), SimpleTime(10, 0, 0, 0));
    EXPECT_LT(SimpleTime(10, 0, 0, 1), SimpleTime(10, 0, 1, 0));
    EXPECT_EQ("13:15:00", (SimpleTime(12, 0, 0, 0) + SimpleTime(1, 15, 0, 0)).toString());

    std::uint32_t h = 9, m = 9, s = 9, ms = 9;
    SimpleTime::splitMilliseconds(86400000, h, m, s, ms);
    EXPECT_EQ(0u, h + m + s + ms);
    SimpleTime::splitMilliseconds(3723004, h, m, s, ms);
    EXPECT_EQ(1u, h);
    EXPECT_EQ(2u, m);
    EXPECT_EQ(3u, s);
    EXPECT_EQ(4u, ms);
}

TEST(SimpleTimeTest, ParseAndFormat) {
    SimpleTime time(0, 0, 0, 0);
    time.parse("12:34:56");
    EXPECT_EQ("12:34:56", time.toString());
    time.parse("7:05:09");
    EXPECT_EQ(7u, time.getHour());
    EXPECT_EQ("07:05:09", time.toString());
    EXPECT_THROW(time.parse("12:30"), boost::bad_lexical_cast);

    const SimpleTime afternoon(15, 4, 5, 7);
    struct Case {
        const char* pattern;
        const char* text;
    };
    const Case cases[] = {
        {"%H:%M:%S", "15:04:05"}, {"%I %p", "03 pm"}, {"%r", "03:04:05 pm"},
        {"%R", "15:04"},          {"%T", "15:04:05"}, {"%X", "007"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, afternoon.format(c.pattern)) << c.pattern;
    }
    EXPECT_EQ("12 am", SimpleTime(0, 0, 0, 0).format("%I %p"));
    EXPECT_EQ("12 pm", SimpleTime(12, 0, 0, 0).format("%I %p"));
}

TEST(KivoDateTest, ParseTimestamp) {
    ScopedClock fixed(FixedClock(2020, 1, 2, 3, 4, 5));
    KivoDate date;
    date.setMillisecond(123);
    ASSERT_TRUE(KivoDate::parseTimestamp("20141215093000", date));
    EXPECT_EQ("15.12.2014", date.format("%d.%m.%Y"));
    EXPECT_EQ("09:30:00", date.format("%H:%M:%S"));
    EXPECT_EQ(0u, date.getMillisecond());

    ASSERT_TRUE(KivoDate::parseTimestamp("2014", date));
    EXPECT_EQ(2014, date.getYear());
    EXPECT_EQ(0, date.getMonth());
    EXPECT_EQ(0, date.getDay());
    EXPECT_EQ("00:00:00", date.SimpleTime::toString());
    EXPECT_EQ("00.00.2014", date.format("%d.%m.%Y"));

    KivoDate untouched;
    EXPECT_FALSE(KivoDate::parseTimestamp("", untouched));
    EXPECT_FALSE(KivoDate::parseTimestamp("   ", untouched));
    EXPECT_EQ("02.01.2020 03:04:05", untouched.toString());
    EXPECT_TRUE(KivoDate::parseTimestamp("abc", untouched));
    EXPECT_EQ("00.00.0000 00:00:00", untouched.toString());
}

TEST(KivoDateTest, ParseAndFormat) {
    KivoDate date("05.03.2014");
    EXPECT_EQ("05.03.2014 00:00:00", date.toString());
    date.parse("31.12.2014 23:59:58");
    EXPECT_EQ("31.12.2014 23:59:58", date.format("%c"));
    EXPECT_EQ("2014-12-31T23:59:58", date.format("%Y-%m-%dT%T"));
    EXPECT_THROW(KivoDate("05.03.2014 "), boost::bad_lexical_cast);
}

TEST(KivoDateTest, DifferenceAndArithmetic) {
    const KivoDate newYear("01.01.2015 00:00:00");
    const KivoDate eve("31.12.2014 23:00:00");
    const KivoDateDifference forward = newYear.difference(eve);
    EXPECT_TRUE(forward.positive);
    EXPECT_EQ(0u, forward.days);
    EXPECT_EQ(1u, forward.hours);
    EXPECT_EQ(0u, forward.minutes);
    const KivoDateDifference backward = eve.difference(newYear);
    EXPECT_FALSE(backward.positive);
    EXPECT_EQ(1u, backward.hours);
    EXPECT_FALSE(eve.difference(eve).positive);

    const KivoDateDifference long_ago = newYear.difference(KivoDate("01.01.2014 00:00:01"));
    EXPECT_EQ(364u, long_ago.days);
    EXPECT_EQ(23u, long_ago.hours);
    EXPECT_EQ(59u, long_ago.minutes);
    EXPECT_EQ(59u, long_ago.seconds);

    KivoDate late("31.12.2014 23:30:00");
    late.add(1, 1, 0, 1, 0, 0, 0);  // one hour; the day carried moves the date
    EXPECT_EQ("01.01.2015 00:30:00", late.toString());
    EXPECT_EQ("02.01.2015 00:30:00", (late + 1).toString());
    EXPECT_LT(eve, newYear);

    KivoDate far("01.01.2014");
    far.setYear(100000000);
    EXPECT_THROW(far.difference(KivoDate("01.01.2014")), boost::numeric::positive_overflow);
    far.setYear(2000000000);
    EXPECT_THROW(far.toMilliseconds(), std::overflow_error);
}

TEST(KivoDateTest, DistanceOfTheFarthestDateTimesNeverOverflows) {
    // About 146 million years before and after year 1, with a millisecond
    // field far beyond one second: the two millisecond counts are too far
    // apart for a 64-bit difference.
    KivoDate latest("01.01.2014");
    latest.setFromDayNumber(53375995583);
    latest.setMillisecond(4000000000u);
    KivoDate earliest("01.01.2014");
    earliest.setFromDayNumber(-53375995583);
    EXPECT_THROW(latest.difference(earliest), boost::numeric::positive_overflow);
    EXPECT_THROW(earliest.difference(latest), boost::numeric::positive_overflow);
}

TEST(TimeOfDayTest, FileTimeConversion) {
    const TimeOfDay epoch = fileTimeToTimeOfDay(116444736000000000ULL);
    EXPECT_EQ(0, epoch.seconds);
    EXPECT_EQ(0, epoch.microseconds);
    const TimeOfDay later = fileTimeToTimeOfDay(116444736000000000ULL + 15000015ULL);
    EXPECT_EQ(1, later.seconds);
    EXPECT_EQ(500001, later.microseconds);
}

}  // namespace
}  // namespace kivo::util
