/*
 * Checks the date functions against fixed calendar dates. Impossible dates are expected to behave
 * differently by source: from parts they give no date, from text they throw. The distance and text
 * cases run as tables, and the text cases get a context whose meta data supplies the year 2013.
 */
#include "rules/engine/kontext/datum_funktionen.h"

#include <gtest/gtest.h>

#include "rules/engine/kontext/testing/kontext_umgebung.h"

namespace palvexrules_21_0 {
namespace {

// Takes the day first, as the texts do, whereas Boost's constructor wants the year first.
Tagesnummer am(int t, int m, int j) {
    return zuTagesnummer(boost::gregorian::date(j, m, t));
}

TEST(DatumFunktionen, DistancesInYearsMonthsAndDays) {
    struct Fall {
        Tagesnummer a, b;
        int jahre, monate, tage;
    };
    // The first two rows end one day before and on the anniversary. The row with -1 day shows that
    // a month or year merely begun counts as 0 backwards too.
    const Fall faelle[] = {
        {am(1, 7, 2013), am(30, 6, 2014), 0, 11, 364},
        {am(1, 7, 2013), am(1, 7, 2014), 1, 12, 365},
        {am(1, 7, 2014), am(1, 7, 2013), -1, -12, -365},
        {am(1, 1, 2014), am(31, 12, 2013), 0, 0, -1},
        {keinDatum(), am(1, 1, 2014), 0, 0, 0},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(jahreZwischen(fall.a, fall.b), RationalNumber(fall.jahre));
        EXPECT_EQ(monateZwischen(fall.a, fall.b), RationalNumber(fall.monate));
        EXPECT_EQ(tageZwischen(fall.a, fall.b), RationalNumber(fall.tage));
    }
    EXPECT_EQ(jahr(am(5, 3, 2014)), RationalNumber(2014));
    EXPECT_EQ(monat(am(5, 3, 2014)), RationalNumber(3));
    EXPECT_EQ(tag(am(5, 3, 2014)), RationalNumber(5));
    EXPECT_EQ(tag(keinDatum()), RationalNumber(0));
}

TEST(DatumFunktionen, BuildsDatesFromPartsOrNoDate) {
    EXPECT_TRUE(istKeinDatum(datumAusTeilen(RationalNumber(31), RationalNumber(2), RationalNumber(2014))));
    EXPECT_TRUE(istKeinDatum(datumAusTeilen(RationalNumber(1), RationalNumber(13), RationalNumber(2014))));
    EXPECT_TRUE(istKeinDatum(datumAusTeilen(RationalNumber(1), RationalNumber(1), RationalNumber(1399))));
    // Century 20 and year 12 make 2012, a leap year, so 29 February exists.
    EXPECT_EQ(datumAusTeilen(RationalNumber(29), RationalNumber(2), RationalNumber(20), RationalNumber(12)),
              am(29, 2, 2012));
    // The fraction is cut off, not rounded: 5,9 is day 5.
    EXPECT_EQ(datumAusTeilen(RationalNumber(std::string("5,9")), RationalNumber(3), RationalNumber(2014)),
              am(5, 3, 2014));
}

// Texts under a pattern; a pattern without year takes the meta data's year,
// the empty text is no date, a text that is no calendar date fails the parse.
TEST(DatumFunktionen, DatesFromTextUnderAPattern) {
    struct Fall {
        std::string text, muster;
        Tagesnummer datum;
        bool wirft;
    };
    // 29.02 is completed to 2013, which has no such day, and throws; 31.04.2014 fails because
    // April has 30 days.
    const Fall faelle[] = {
        {"05.03.2014", "dd.MM.yyyy", am(5, 3, 2014), false},
        {"20140305", "yyyyMMdd", am(5, 3, 2014), false},
        {"05.03", "dd.MM", am(5, 3, 2013), false},
        {"", "dd.MM.yyyy", keinDatum(), false},
        {"29.02", "dd.MM", keinDatum(), true},
        {"31.04.2014", "dd.MM.yyyy", keinDatum(), true},
    };
    for (const Fall& fall : faelle) {
        // Each row gets a fresh context, with the year set before the call that reads it.
        KontextUmgebung umgebung({"A"});
        umgebung.meta.vzBasiert = true;
        umgebung.meta.vzZahl = 2013;
        SCOPED_TRACE(fall.text + " " + fall.muster);
        if (fall.wirft) {
            EXPECT_THROW(datumAusText(umgebung.kontext(), fall.text, fall.muster), std::exception);
        } else {
            EXPECT_EQ(datumAusText(umgebung.kontext(), fall.text, fall.muster), fall.datum);
        }
    }
}

}  // namespace
}  // namespace palvexrules_21_0
