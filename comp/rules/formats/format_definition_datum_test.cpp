/*
 * Tests the single-date format with and without display settings, covering calendar and year
 * checks, dates without a year, partly unknown dates, conversion, logging and attributes. Most
 * checks go through the shared environment, which returns the error key and message of a value;
 * both are empty if the value is accepted. The logging test builds its own context so that it can
 * pass in a recording logger.
 */
#include "rules/formats/format_definition_datum.h"

#include <gtest/gtest.h>

#include "rules/engine/testing/aufzeichnender_logger.h"
#include "rules/engine/validation_logger.h"
#include "rules/formats/testing/format_pruef_umgebung.h"

namespace palvexrules_21_0 {
namespace {

// The umlaut is written as the single Latin-1 byte FC, so the comparison depends on messages being
// in that encoding and not in UTF-8.
const std::string kUngueltig8 =
    "Das Datum im Feld '$Kz81/1.1$' ist nicht g\xFCltig. (Erforderliches Format: JJJJMMTT).";

TEST(FormatDefinitionDatum, StoredPatterns) {
    FormatPruefUmgebung umgebung;
    const FormatDefinitionDatum tagGenau(FormatRecordDatum{"yyyyMMdd", true, 0});
    const FormatDefinitionDatum ohneJahrespruefung(FormatRecordDatum{"yyyyMMdd", false, 0});
    const FormatDefinitionDatum jahr(FormatRecordDatum{"yyyy", true, 0});
    // The format is held by pointer so that one table can serve all three formats; they are
    // declared before the table and outlive it.
    struct Fall {
        const FormatDefinitionDatum* format;
        const char* wert;
        const char* schluessel;
        std::string text;
    };
    // A day missing from the calendar (30 February) and a text one digit short give the same key
    // and message. The dates 18991231 and 19000101 lie on both sides of the year limit, and the
    // format without the value check accepts the earlier one.
    const Fall faelle[] = {
        {&tagGenau, "20140230", "datumFormatFalsch", kUngueltig8},
        {&tagGenau, "2014023", "datumFormatFalsch", kUngueltig8},
        {&tagGenau, "20141231", "", ""},
        {&tagGenau, "18991231", "datumFalsch",
         "Das Datum im Feld '$Kz81/1.1$' darf nicht vor dem Jahr 1900 liegen. (Erforderliches "
         "Format: JJJJMMTT)."},
        {&tagGenau, "19000101", "", ""},
        {&ohneJahrespruefung, "18991231", "", ""},
        {&jahr, "2014", "", ""},
        {&jahr, "14", "datumFormatFalsch",
         "Das Datum im Feld '$Kz81/1.1$' ist nicht g\xFCltig. (Erforderliches Format: JJJJ)."},
    };
    for (const Fall& fall : faelle) {
        const auto befund = umgebung.pruefe(*fall.format, fall.wert);
        EXPECT_EQ(befund.schluessel, fall.schluessel) << fall.wert;
        EXPECT_EQ(befund.text, fall.text) << fall.wert;
    }
}

// A day and month are completed with the year from the meta data before parsing, so the same text
// can be valid in one year and wrong in another.
TEST(FormatDefinitionDatum, DayAndMonthAreCheckedInTheAssessmentYear) {
    FormatPruefUmgebung umgebung;
    const FormatDefinitionDatum format(FormatRecordDatum{"ddMM", false, 0});
    umgebung.meta.vzZahl = 2016;
    // 29 February exists in 2016 but not in 2014, which the second check uses.
    EXPECT_EQ(umgebung.pruefe(format, "2902").schluessel, "");
    umgebung.meta.vzZahl = 2014;
    EXPECT_EQ(umgebung.pruefe(format, "2902").schluessel, "datumFormatFalsch");
}

TEST(FormatDefinitionDatum, DisplayPatternInChecksAndConversion) {
    FormatPruefUmgebung umgebung;
    // These settings turn the stored "yyyyMMdd" into the displayed dd.MM.yyyy.
    umgebung.setzeDarstellung(
        {{"DatumTrenner", "."}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}});
    const FormatDefinitionDatum format(FormatRecordDatum{"yyyyMMdd", true, 0});
    EXPECT_EQ(umgebung.pruefe(format, "01.02.2014").schluessel, "");
    // The stored form is no longer accepted once a display form is set, and the message names the
    // displayed pattern.
    EXPECT_EQ(umgebung.pruefe(format, "20140201").text,
              "Das Datum im Feld '$Kz81/1.1$' ist nicht g\xFCltig. (Erforderliches Format: "
              "TT.MM.JJJJ).");
    EXPECT_EQ(format.convert("20140201", *umgebung.darstellung, true, nullptr), "01.02.2014");
    EXPECT_EQ(format.convert("01.02.2014", *umgebung.darstellung, false, nullptr), "20140201");
    // An empty value stays empty and does not become a date with blank parts.
    EXPECT_EQ(format.convert("", *umgebung.darstellung, true, nullptr), "");

    // For a day and month shown with dots the closing dot is optional, so both spellings have to
    // pass.
    const FormatDefinitionDatum tagMonat(FormatRecordDatum{"ddMM", false, 0});
    EXPECT_EQ(umgebung.pruefe(tagMonat, "01.02.").schluessel, "");
    EXPECT_EQ(umgebung.pruefe(tagMonat, "01.02").schluessel, "");
}

TEST(FormatDefinitionDatum, PartlyKnownDates) {
    FormatPruefUmgebung umgebung;
    umgebung.setzeDarstellung(
        {{"DatumTrenner", "."}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}});
    // The value 2 is MonatOptional in the table of names.
    const FormatDefinitionDatum monatOptional(FormatRecordDatum{"yyyyMMdd", true, 2});
    EXPECT_EQ(umgebung.pruefe(monatOptional, "00.00.2014").schluessel, "");
    // An unknown month requires an unknown day. The form itself is right, so the key is
    // datumFalsch and not datumFormatFalsch.
    const auto tagOhneMonat = umgebung.pruefe(monatOptional, "05.00.2014");
    EXPECT_EQ(tagOhneMonat.schluessel, "datumFalsch");
    EXPECT_EQ(tagOhneMonat.text,
              "'$Kz81/1.1$': Es wurde '00' f\xFCr den Monat spezifiziert, daher muss '00' f\xFCr "
              "den Tag spezifiziert werden.");
    // A partly known date must match the pattern including its leading zeros.
    EXPECT_EQ(umgebung.pruefe(monatOptional, "1.2.2014").schluessel, "datumFormatFalsch");
    // The parts are all known here, so the date still has to exist in the calendar.
    EXPECT_EQ(umgebung.pruefe(monatOptional, "31.02.2014").schluessel, "datumFormatFalsch");
    // Unknown parts stay zero in both directions; the replacement made during a check does not
    // show up in converted values.
    EXPECT_EQ(monatOptional.convert("00.00.2014", *umgebung.darstellung, false, nullptr),
              "20140000");
    EXPECT_EQ(monatOptional.convert("20140000", *umgebung.darstellung, true, nullptr),
              "00.00.2014");
}

TEST(FormatDefinitionDatum, DebugLineOnlyAtDebugLevel) {
    FormatPruefUmgebung umgebung;
    AufzeichnenderLogger logger;
    ValidationLogger validationLogger(&logger);
    const FormatDefinitionDatum format(FormatRecordDatum{"yyyy", true, 0});
    // The context is put together by hand because the logger has to be part of it.
    const FormatKontext kontext("2014", &umgebung.feld, &umgebung.ergebnis, false,
                                umgebung.darstellung.get(), nullptr, &validationLogger,
                                &umgebung.daten, false);
    // The recording logger starts with its debug level off, so this check must leave no line.
    format.check(kontext, umgebung.meta);
    EXPECT_TRUE(logger.texte("debug").empty());
    logger.debugAn = true;
    format.check(kontext, umgebung.meta);
    // Comparing the whole list also proves that the first check added nothing and the second
    // exactly one line.
    EXPECT_EQ(logger.texte("debug"), std::vector<std::string>{"Validiere Datum <2014> ."});
}

TEST(FormatDefinitionDatum, Attributes) {
    const FormatDefinitionDatum format(FormatRecordDatum{"yyyyMMdd", true, 0});
    EXPECT_EQ(boost::any_cast<std::string>(format.getAttribut("Format")), "JJJJMMTT");
    // Both limits are equal because the stored pattern has one fixed length.
    EXPECT_EQ(boost::any_cast<int>(format.getAttribut("MinLaenge")), 8);
    EXPECT_EQ(boost::any_cast<int>(format.getAttribut("MaxLaenge")), 8);
    EXPECT_EQ(boost::any_cast<std::string>(format.getAttribut("TeilBekanntArt")), "Bekannt");
    EXPECT_EQ(boost::any_cast<std::string>(format.getAttribut("Feldtyp")), "Datum");
    EXPECT_EQ(format.getFormat(), "yyyyMMdd");
    EXPECT_EQ(format.getTyp(), 2);
    // 7 lies outside the known range 0 to 3, so the attribute is left empty.
    EXPECT_TRUE(FormatDefinitionDatum("yyyy", false, 7).getAttribut("TeilBekanntArt").empty());
    EXPECT_EQ(deutschesDatumsformat("dd.MM.yyyy"), "TT.MM.JJJJ");
    // A single d or M is written double in German notation, while the number of year letters is
    // kept.
    EXPECT_EQ(deutschesDatumsformat("d.M.yy"), "TT.MM.JJ");
}

}  // namespace
}  // namespace palvexrules_21_0
