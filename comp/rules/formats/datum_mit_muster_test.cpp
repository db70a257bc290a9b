/*
 * Pins down the helpers that complete and parse dates given as text plus pattern. Several cases
 * compare both halves of the pair after completion, since a text that grows without its pattern
 * could no longer be parsed. Where the result depends on the current year, a fixed clock replaces
 * the real one; the other cases pass the year in or need none.
 */
#include "rules/formats/iface/datum_mit_muster.h"

#include <exception>

#include <gtest/gtest.h>

#include "util/clock.h"

namespace palvexrules_21_0 {
namespace {

using boost::gregorian::date;

TEST(DatumMitMuster, SeparatorAndDayMonthPatterns) {
    EXPECT_EQ(getTrenner("yyyyMMdd"), "");
    EXPECT_EQ(getTrenner("dd.MM.yyyy"), ".");
    EXPECT_EQ(getTrenner("MM/dd-yyyy"), "/");
    EXPECT_TRUE(istTagMonatOhneJahr("dd.MM"));
    EXPECT_FALSE(istTagMonatOhneJahr("MM.yyyy"));
}

TEST(DatumMitMuster, FormatTokens) {
    EXPECT_EQ(findeFormatToken("dd.MM.yyyy", "MM"), 3u);
    // "yy" is also found at the start of "yyyy", so a hit does not prove a two-digit year.
    EXPECT_EQ(findeFormatToken("dd.MM.yyyy", "yy"), 6u);
    EXPECT_EQ(findeFormatToken("ddMM", "yyyy"), std::string::npos);
    EXPECT_THROW(findeFormatToken("dd.MM.yyyy", "d"), std::exception);
}

TEST(DatumMitMuster, YearCompletionDoesNotDoubleTheSeparator) {
    DatumMitMuster ohneTrenner("03", "MM");
    ohneTrenner.ergaenzeJahr(2014);
    EXPECT_EQ(ohneTrenner.wert, "032014");
    EXPECT_EQ(ohneTrenner.muster, "MMyyyy");

    DatumMitMuster mitTrenner("03.", "MM.");
    mitTrenner.ergaenzeJahr(2014);
    EXPECT_EQ(mitTrenner.wert, "03.2014");
    EXPECT_EQ(mitTrenner.muster, "MM.yyyy");

    // A pattern that already holds a year is left alone, so 2013 wins over the year passed in.
    DatumMitMuster mitJahr("2013", "yyyy");
    mitJahr.ergaenzeJahr(2014);
    EXPECT_EQ(mitJahr.wert, "2013");
}

TEST(DatumMitMuster, MonthAndDayForStartAndEnd) {
    struct Fall {
        const char* wert;
        const char* muster;
        DatumsBezug bezug;
        const char* wertDanach;
        const char* musterDanach;
    };
    // The first two rows have no separator, so the parts are joined directly; the two February
    // rows show the leap year deciding between 29 and 28 days.
    const Fall faelle[] = {
        {"2014", "yyyy", DATUMSBEZUG_ANFANG, "01012014", "ddMMyyyy"},
        {"2014", "yyyy", DATUMSBEZUG_ENDE, "31122014", "ddMMyyyy"},
        {"02.2016", "MM.yyyy", DATUMSBEZUG_ENDE, "29.02.2016", "dd.MM.yyyy"},
        {"02.2015", "MM.yyyy", DATUMSBEZUG_ENDE, "28.02.2015", "dd.MM.yyyy"},
    };
    for (const Fall& fall : faelle) {
        DatumMitMuster datum(fall.wert, fall.muster);
        datum.ergaenzeMonatUndTag(fall.bezug);
        EXPECT_EQ(datum.wert, fall.wertDanach) << fall.wert;
        EXPECT_EQ(datum.muster, fall.musterDanach) << fall.wert;
    }
}

TEST(DatumMitMuster, TrailingSeparatorsAreMatched) {
    DatumMitMuster wertMitPunkt("01.02.", "dd.MM");
    wertMitPunkt.gleicheTrennerAn();
    EXPECT_EQ(wertMitPunkt.muster, "dd.MM.");
    DatumMitMuster musterMitPunkt("01.02", "dd.MM.");
    musterMitPunkt.gleicheTrennerAn();
    EXPECT_EQ(musterMitPunkt.wert, "01.02.");
}

TEST(DatumMitMuster, TwoDigitYearsFollowTheClock) {
    kivo::util::ScopedClock fixed(kivo::util::FixedClock(2014, 3, 5));
    EXPECT_EQ(getAktuellesJahr(), 2014);
    // With the clock fixed at 2014, 15 would lie in the future as 2015 and falls back to 1915,
    // while 0 stays at 2000.
    EXPECT_EQ(vierstelligesJahr(14), 2014);
    EXPECT_EQ(vierstelligesJahr(15), 1915);
    EXPECT_EQ(vierstelligesJahr(0), 2000);
}

TEST(DatumMitMuster, CalendarHelpers) {
    EXPECT_EQ(erzeugeDatum(29, 2, 2016), date(2016, 2, 29));
    // The range errors of boost::gregorian derive from std::out_of_range, so one type covers a bad
    // day, month or year.
    EXPECT_THROW(erzeugeDatum(29, 2, 2015), std::out_of_range);
    EXPECT_THROW(erzeugeDatum(1, 13, 2015), std::out_of_range);
    // Years beyond 16 bits must not wrap into a valid one.
    EXPECT_THROW(erzeugeDatum(1, 1, 65536 + 2014), std::out_of_range);
    EXPECT_EQ(getMonatsende(date(2016, 2, 3)), date(2016, 2, 29));
    EXPECT_EQ(getLetzterTagText(DatumMitMuster("01.04.2014", "dd.MM.yyyy")), "30");
    EXPECT_EQ(getErgaenzungsMonat(DATUMSBEZUG_ANFANG), "01");
    EXPECT_EQ(getErgaenzungsMonat(DATUMSBEZUG_ENDE), "12");
}

TEST(DatumMitMuster, CompletedParsing) {
    EXPECT_EQ(parseDatumMitJahr(DatumMitMuster("01.02.", "dd.MM."), 2014), date(2014, 2, 1));
    EXPECT_EQ(parseDatumErgaenzt(DatumMitMuster("2014", "yyyy"), DATUMSBEZUG_ENDE, 2000),
              date(2014, 12, 31));
    // The year is added first, giving "022016", so the last day is looked up in the leap year
    // 2016.
    EXPECT_EQ(parseDatumErgaenzt(DatumMitMuster("02", "MM"), DATUMSBEZUG_ENDE, 2016),
              date(2016, 2, 29));
    // The strict parse rejects the day before the calendar sees it, hence std::runtime_error and
    // not std::out_of_range.
    EXPECT_THROW(parseDatumMitJahr(DatumMitMuster("30.02.", "dd.MM."), 2014), std::runtime_error);
}

}  // namespace
}  // namespace palvexrules_21_0
