/*
 * Tests the period format through the shared test environment: business years, periods of exact
 * days, a display form that differs from the stored one, and the attributes. The table-driven
 * tests pass their cases to one helper, which compares the error key and, for failures, the
 * complete message.
 */
#include "rules/formats/format_definition_datum_bereich.h"

#include <gtest/gtest.h>

#include "rules/engine/string_helpers.h"
#include "rules/formats/default_fehler_lookup.h"
#include "rules/formats/testing/format_pruef_umgebung.h"

namespace palvexrules_21_0 {
namespace {

// An empty schluessel stands for an accepted value, and a formaleId of 0 leaves the message
// uncompared.
struct Fall {
    const char* wert;
    const char* schluessel;
    int formaleId;
};

void pruefeFaelle(FormatPruefUmgebung& umgebung, const FormatDefinitionDatumBereich& format,
                  const std::string& erwartet, const std::vector<Fall>& faelle) {
    for (const Fall& fall : faelle) {
        const auto befund = umgebung.pruefe(format, fall.wert);
        EXPECT_EQ(befund.schluessel, fall.schluessel) << fall.wert;
        if (fall.formaleId != 0) {
            // The expected message is built from the default text of the id, so the test pins the
            // choice of the id and the inserted format and field name, not the wording itself.
            std::string text = getDefaultFehlerLookup().getFormalFehlertext(fall.formaleId);
            text = replaceAll(replaceAll(text, "%7", erwartet), "%1", "Kz81/1.1");
            EXPECT_EQ(befund.text, text) << fall.wert;
        }
    }
}

TEST(FormatDefinitionDatumBereich, BusinessYearsOfAHostBasedDataKind) {
    FormatPruefUmgebung umgebung;
    // Together with the pattern "yyyy" this flag leads the check into the business year rules.
    umgebung.meta.hostBasiert = true;
    const FormatDefinitionDatumBereich format(FormatRecordDatumBereich{"yyyy", true, "-"});
    // The cases rest on an assessment year of 2014: an end in 2015 is still allowed, one in 2016
    // is not. "2014-2016" would also be too long, so it pins the order of the tests.
    pruefeFaelle(umgebung, format, "JJJJ-JJJJ", {
        {"2013-2014", "", 0},
        {"2014-2015", "", 0},
        {"2014-2014", "", 0},
        {"2014-2016", "datumBereichEndeNachVZPlusEins", 66},
        {"2012-2014", "datumBereichUmfasstMehrAlsEinJahr", 67},
        {"2014-2013", "datumBereichEndeVorAnfang", 68},
        {"1959-1960", "datumBereichAnfangVor1960", 65},
        {"2014", "datumBereichTrennerFehlt", 62},
        {"2014-", "datumBereichFormatFalsch", 62},
        {"-2014", "datumBereichFormatFalsch", 62},
        {"2014-20x4", "datumBereichFormatFalsch", 62},
        {"2013-2014-2015", "datumBereichFormatFalsch", 62},
    });
    // With the year 0 the upper limit is off; otherwise 2015 would lie beyond 0 + 1.
    umgebung.meta.vzZahl = 0;
    EXPECT_EQ(umgebung.pruefe(format, "2014-2015").schluessel, "");
}

TEST(FormatDefinitionDatumBereich, DayExactRanges) {
    FormatPruefUmgebung umgebung;
    const FormatDefinitionDatumBereich format(FormatRecordDatumBereich{"yyyyMMdd", true, "-"});
    // The second case shows that a period may begin and end on the same day. In the last one a
    // start before 1900 is enough for an error, although the end is fine.
    pruefeFaelle(umgebung, format, "JJJJMMTT-JJJJMMTT", {
        {"20140101-20140131", "", 0},
        {"20140101-20140101", "", 0},
        {"20140131-20140101", "datumBereichNichtGueltig", 63},
        {"18991231-20140101", "datumBereichDatumFalsch", 64},
    });
    // Without the value check, the reversed period and the early start from above are both
    // accepted.
    const FormatDefinitionDatumBereich ohnePruefung(FormatRecordDatumBereich{"yyyyMMdd", false, "-"});
    EXPECT_EQ(umgebung.pruefe(ohnePruefung, "20140131-20140101").schluessel, "");
    EXPECT_EQ(umgebung.pruefe(ohnePruefung, "18991231-20140101").schluessel, "");
}

TEST(FormatDefinitionDatumBereich, DisplaySeparatorAndConversion) {
    FormatPruefUmgebung umgebung;
    // The display order, the date separator and the period separator all differ from the stored
    // form, so a mix-up of the two forms would show.
    umgebung.setzeDarstellung(
        {{"DatumTrenner", "."}, {"DatumBereichTrenner", "/"}, {"DatumReihenfolge", "TMJ"}});
    const FormatDefinitionDatumBereich format(FormatRecordDatumBereich{"yyyyMMdd", true, "-"});
    EXPECT_EQ(umgebung.pruefe(format, "01.02.2014/28.02.2014").schluessel, "");
    // The dates are well formed, but "-" is the stored separator and does not count while "/" is
    // displayed.
    const auto ohneTrenner = umgebung.pruefe(format, "01.02.2014-28.02.2014");
    EXPECT_EQ(ohneTrenner.schluessel, "datumBereichTrennerFehlt");
    EXPECT_NE(ohneTrenner.text.find("(Erforderliches Format: TT.MM.JJJJ/TT.MM.JJJJ)"),
              std::string::npos);
    // The two conversions are inverse to each other on this value.
    EXPECT_EQ(format.convert("20140201-20140228", *umgebung.darstellung, true, nullptr),
              "01.02.2014/28.02.2014");
    EXPECT_EQ(format.convert("01.02.2014/28.02.2014", *umgebung.darstellung, false, nullptr),
              "20140201-20140228");
}

TEST(FormatDefinitionDatumBereich, Attributes) {
    const FormatDefinitionDatumBereich format(FormatRecordDatumBereich{"yyyyMMdd", true, "-"});
    EXPECT_EQ(boost::any_cast<std::string>(format.getAttribut("Feldtyp")), "DatumBereich");
    EXPECT_EQ(boost::any_cast<std::string>(format.getAttribut("Format")), "JJJJMMTT-JJJJMMTT");
    // Two dates of 8 characters and a separator of 1 make 17.
    EXPECT_EQ(boost::any_cast<int>(format.getAttribut("MaxLaenge")), 17);
    // A period has no such attribute, although getTeilBekanntArt below still answers 0.
    EXPECT_TRUE(format.getAttribut("TeilBekanntArt").empty());
    EXPECT_EQ(format.getTrenner(), "-");
    EXPECT_EQ(format.getTyp(), 3);
    EXPECT_EQ(format.getTeilBekanntArt(), 0);
}

}  // namespace
}  // namespace palvexrules_21_0
