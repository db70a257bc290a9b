/*
 * Pins the behaviour of the date pattern functions, mostly with small tables of value, pattern and
 * expected result. The strict parse has to name its failure, the lenient one falls back to
 * defaults and leaves impossible dates to Boost, and the other tests cover the regex and token
 * helpers, writing, fixed-width checks and splitting. The tests share only the message constants
 * and fehlerBeimParsen, so they can run in any order.
 */
#include "rules/formats/iface/datums_muster.h"

#include <stdexcept>

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include "util/clock.h"

namespace palvexrules_21_0 {
namespace {

using boost::gregorian::date;

// Compared with the whole exception text, so a change of wording in the parser has to be made here
// too.
const std::string kKeineListe =
    "ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.";
const std::string kUngueltigeWerte =
    "ParserFehler - Die einzelnen Werte fuer Tag, Monat und Jahr sind ung\xFCltig.";

// Gives the exception text, or an empty string if the parse succeeds, so a missing throw shows up
// as a text mismatch. Exceptions not derived from std::runtime_error pass through and fail the
// test.
std::string fehlerBeimParsen(const std::string& wert, const std::string& muster) {
    try {
        parseDatumMitPruefung(DatumMitMuster(wert, muster));
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(DatumsMuster, StrictParseAcceptsValidDates) {
    struct Fall {
        const char* wert;
        const char* muster;
        date erwartet;
    };
    // Parts the pattern lacks are filled in: "2014" becomes 1 January 2014, and "01.02." gets the
    // year 1970. 29.02.2000 is valid because 2000 divides by 400.
    const Fall faelle[] = {
        {"20140201", "yyyyMMdd", date(2014, 2, 1)},
        {"2014", "yyyy", date(2014, 1, 1)},
        {"1.2.2014", "d.M.yyyy", date(2014, 2, 1)},
        {"29.02.2016", "dd.MM.yyyy", date(2016, 2, 29)},
        {"29.02.2000", "dd.MM.yyyy", date(2000, 2, 29)},
        {"01.02.", "dd.MM.", date(1970, 2, 1)},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(parseDatumMitPruefung(DatumMitMuster(fall.wert, fall.muster)), fall.erwartet)
            << fall.wert << " " << fall.muster;
    }
}

TEST(DatumsMuster, StrictParseNamesTheFailure) {
    struct Fall {
        const char* wert;
        const char* muster;
        std::string fehler;
    };
    // Text that does not fit the digits of the pattern gives kKeineListe, text that splits but
    // holds refused values gives kUngueltigeWerte, and a different separator has a message of its
    // own. 29.02.1900 fails because 1900 divides by 100 but not by 400.
    const Fall faelle[] = {
        {"1.2.2014", "dd.MM.yyyy", kKeineListe},
        {"2014", "yyyyMMdd", kKeineListe},
        {"", "yyyy", kKeineListe},
        {"31.02.2014", "dd.MM.yyyy", kUngueltigeWerte},
        {"29.02.1900", "dd.MM.yyyy", kUngueltigeWerte},
        {"01.13.2014", "dd.MM.yyyy", kUngueltigeWerte},
        {"20140230", "yyyyMMdd", kUngueltigeWerte},
        {"1799", "yyyy", kUngueltigeWerte},
        {"01-02-2014", "dd.MM.yyyy", "Unbekanntes Zeichen im Datums-string entdeckt"},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(fehlerBeimParsen(fall.wert, fall.muster), fall.fehler)
            << fall.wert << " " << fall.muster;
    }
}

TEST(DatumsMuster, LenientParseDefaultsMissingPartsAndLeavesRangesToTheCalendar) {
    EXPECT_EQ(parseDatumOhnePruefung(DatumMitMuster("1799", "yyyy")), date(1799, 1, 1));
    EXPECT_EQ(parseDatumOhnePruefung(DatumMitMuster("kein Datum", "yyyyMMdd")), date(1970, 1, 1));
    EXPECT_EQ(parseDatumOhnePruefung(DatumMitMuster("0102", "ddMM")), date(1970, 2, 1));
    // Boost's calendar begins with the year 1400, so year 0 is refused just like 31 February; both
    // of its exception types derive from std::out_of_range.
    EXPECT_THROW(parseDatumOhnePruefung(DatumMitMuster("31.02.2014", "dd.MM.yyyy")),
                 std::out_of_range);
    EXPECT_THROW(parseDatumOhnePruefung(DatumMitMuster("0000", "yyyy")), std::out_of_range);
}

TEST(DatumsMuster, RegexOfAPattern) {
    // The pattern's separator becomes a group of its own, so a digit there
    // counts as a number.
    EXPECT_TRUE(boost::xpressive::regex_match(std::string("01.02.2014"),
                                              datumsRegex("dd.MM.yyyy")));
    EXPECT_EQ(datumsZahlen("01.02.2014", "dd.MM.yyyy"),
              (std::vector<std::uint16_t>{1, 2, 2014}));
    // Read as 01, 1, 02, 1, 2014: a digit 1 stands where each separator would be, which gives five
    // numbers instead of three.
    EXPECT_EQ(datumsZahlen("0110212014", "dd.MM.yyyy"),
              (std::vector<std::uint16_t>{1, 1, 2, 1, 2014}));
    EXPECT_TRUE(datumsZahlen("1.2.2014", "dd.MM.yyyy").empty());
    DatumsteilListe teile;
    zerlegeDatum("0110212014", "dd.MM.yyyy", teile);
    EXPECT_TRUE(teile.empty());
}

TEST(DatumsMuster, KindsFollowThePositionsOfTheTokens) {
    EXPECT_EQ(datumsKennungen("yyyy"), (std::vector<char>{'y'}));
    EXPECT_EQ(datumsKennungen("yyyyMMdd"), (std::vector<char>{'y', 'M', 'd'}));
    EXPECT_EQ(datumsKennungen("MM/dd/yyyy"), (std::vector<char>{'M', 'd', 'y'}));
    // The two-digit yy yields no kind here, although istGueltigesDatum accepts it.
    EXPECT_EQ(datumsKennungen("d.M.yy"), (std::vector<char>{'d', 'M'}));
    EXPECT_TRUE(datumsKennungen("xyz").empty());
}

TEST(DatumsMuster, WritingAlwaysUsesTwoDigitDayAndMonth) {
    struct Fall {
        date datum;
        const char* muster;
        const char* erwartet;
    };
    // The single-letter tokens d and M are padded as well. The last pattern holds no token, and
    // there day and month come out unpadded.
    const Fall faelle[] = {
        {date(2014, 2, 1), "yyyyMMdd", "20140201"},
        {date(2014, 2, 1), "dd.MM.yyyy", "01.02.2014"},
        {date(2014, 3, 5), "d.M.yyyy", "05.03.2014"},
        {date(2014, 2, 1), "dd.MM.", "01.02."},
        {date(2014, 12, 31), "MM/dd/yyyy", "12/31/2014"},
        {date(2014, 2, 1), "xx", "1x2x2014"},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(formatiereDatum(fall.datum, fall.muster), fall.erwartet) << fall.muster;
    }
    EXPECT_THROW(formatiereDatum(date(boost::gregorian::not_a_date_time), "yyyy"),
                 std::runtime_error);
}

TEST(DatumsMuster, FixedWidthTest) {
    // Pinning the clock to 5 March 2026 keeps the expected centuries of two-digit years
    // independent of the day the test runs: 16 means 2016, 30 means 1930.
    kivo::util::ScopedClock fixed(kivo::util::FixedClock(2026, 3, 5));
    struct Fall {
        const char* wert;
        const char* muster;
        bool erwartet;
    };
    const Fall faelle[] = {
        {"3102", "ddMM", false},     // February without a year has 28 days
        {"2802", "ddMM", true},
        {"0229", "MMdd", false},
        {"29022016", "ddMMyyyy", true},
        {"29022015", "ddMMyyyy", false},
        {"140230", "yyMMdd", false},
        {"160229", "yyMMdd", true},  // 2016
        {"000229", "yyMMdd", true},  // 2000
        {"290230", "ddMMyy", false}, // 1930 is not a leap year
        {"1301", "MMyy", false},
        {"12345", "ddMMyy", false},  // length differs
        {"1234", "abcd", false},     // no token
        {"31", "dd", false},         // a day needs a month
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(istGueltigesDatum(fall.wert, fall.muster), fall.erwartet)
            << fall.wert << " " << fall.muster;
    }
    // The text has the six characters of the pattern, so the length does not rule it out; the
    // letter in the day makes the conversion throw instead of giving false.
    EXPECT_THROW(istGueltigesDatum("a10214", "ddMMyy"), boost::bad_lexical_cast);
}

TEST(DatumsMuster, PatternsWithAndWithoutLeadingZeros) {
    EXPECT_EQ(musterOhneFuehrendeNullen("dd.MM.yyyy"), "d.M.yyyy");
    EXPECT_EQ(musterMitFuehrendenNullen("d.M.yyyy"), "dd.MM.yyyy");
    // A token that is already doubled must not be doubled again.
    EXPECT_EQ(musterMitFuehrendenNullen("dd.M"), "dd.MM");
}

TEST(DatumsMuster, SplittingARange) {
    struct Fall {
        const char* wert;
        const char* trenner;
        std::vector<std::string> erwartet;
    };
    // Without a separator in the text, the single date serves as both start and end. Only the
    // first separator splits, so later ones stay in the second part.
    const Fall faelle[] = {
        {"20140101-20141231", "-", {"20140101", "20141231"}},
        {"20140101", "-", {"20140101", "20140101"}},
        {"12345", "", {"12", "345"}},
        {"2014-", "-", {"2014", ""}},
        {"2013-2014-2015", "-", {"2013", "2014-2015"}},
    };
    for (const Fall& fall : faelle) {
        std::vector<std::string> teile;
        teileDatumsbereich(fall.wert, fall.trenner, teile);
        EXPECT_EQ(teile, fall.erwartet) << fall.wert;
    }
}

TEST(DatumsMuster, NumberFromPartOfAText) {
    EXPECT_EQ(zahlAusTeiltext("20140201", 4, 2), 2);
    // A negative start, or a part that runs past the end (7 + 2 exceeds 8 characters), gives -1;
    // only non-digits throw.
    EXPECT_EQ(zahlAusTeiltext("20140201", -1, 2), -1);
    EXPECT_EQ(zahlAusTeiltext("20140201", 7, 2), -1);
    EXPECT_THROW(zahlAusTeiltext("2014ab01", 4, 2), boost::bad_lexical_cast);
}

TEST(DatumsMuster, FitsThePattern) {
    // Only the shape counts here: 30 February fits, seven digits or another separator do not.
    EXPECT_TRUE(passtZumMuster(DatumMitMuster("20140230", "yyyyMMdd")));
    EXPECT_FALSE(passtZumMuster(DatumMitMuster("2014023", "yyyyMMdd")));
    EXPECT_FALSE(passtZumMuster(DatumMitMuster("01-02-2014", "dd.MM.yyyy")));
}

}  // namespace
}  // namespace palvexrules_21_0
