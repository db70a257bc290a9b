/*
 * Runs DatumsDarstellung through its settings: none at all, German and American orders, optional
 * zeros, ranges, partly known dates and rejected combinations. Two helpers build a settings list
 * and capture the text of a rejection, so that a test states just the values that matter.
 * Conversions are compared with literal texts, and the year comes in through the constructor, so
 * the results for day and month do not depend on today's date.
 */
#include "rules/formats/iface/datums_darstellung.h"

#include <gtest/gtest.h>

namespace palvexrules_21_0 {
namespace {

// The text "null" leaves a setting out, while an empty text is stored as a real value; the two
// lead to different rejections.
DarstellungsInformation datumsEinstellungen(const std::string& trenner,
                                            const std::string& bereichTrenner,
                                            const std::string& reihenfolge,
                                            const std::string& nullenOptional = "null") {
    DarstellungsInformation liste;
    if (trenner != "null") liste.setWert("DatumTrenner", trenner);
    if (bereichTrenner != "null") liste.setWert("DatumBereichTrenner", bereichTrenner);
    if (reihenfolge != "null") liste.setWert("DatumReihenfolge", reihenfolge);
    if (nullenOptional != "null") liste.setWert("DatumNullenOptional", nullenOptional);
    return liste;
}

// An empty result means the settings were accepted. Other exception types are not caught here and
// fail the calling test.
std::string ablehnung(const DarstellungsInformation& liste) {
    try {
        DatumsDarstellung darstellung(liste, 2014);
    } catch (const UngueltigeDarstellungsInformationException& e) {
        return e.what();
    }
    return "";
}

TEST(DatumsDarstellung, WithoutSettingsDatesKeepTheirStoredForm) {
    DatumsDarstellung darstellung(DarstellungsInformation(), 2014);
    EXPECT_EQ(darstellung.getAnzeigeMuster("yyyyMMdd"), "yyyyMMdd");
    // Without settings the display pattern equals the stored one, so the date is parsed and
    // written back in the same form.
    EXPECT_EQ(darstellung.datumZurOberflaeche("20140201", "yyyyMMdd", false), "20140201");
    EXPECT_EQ(darstellung.datumVonOberflaeche("20140201", "yyyyMMdd", false), "20140201");
    EXPECT_EQ(darstellung.getDatumBereichTrenner("-"), "-");
}

TEST(DatumsDarstellung, GermanOrderWithDots) {
    DatumsDarstellung darstellung(datumsEinstellungen(".", "-", "TMJ"), 2014);
    EXPECT_EQ(darstellung.getAnzeigeMuster("yyyyMMdd"), "dd.MM.yyyy");
    // Parts missing from the stored pattern drop out together with their separators.
    EXPECT_EQ(darstellung.getAnzeigeMuster("yyyy"), "yyyy");
    EXPECT_EQ(darstellung.datumZurOberflaeche("20140201", "yyyyMMdd", false), "01.02.2014");
    EXPECT_EQ(darstellung.datumVonOberflaeche("01.02.2014", "yyyyMMdd", false), "20140201");
    EXPECT_EQ(darstellung.getLaengeDatum("yyyyMMdd"), 10u);
    // Two dates of 10 characters plus a separator of one.
    EXPECT_EQ(darstellung.getLaengeDatumBereich("yyyyMMdd", "-"), 21u);
}

TEST(DatumsDarstellung, OptionalZeros) {
    DatumsDarstellung darstellung(datumsEinstellungen(".", "-", "TMJ", "j"), 2014);
    EXPECT_EQ(darstellung.getAnzeigeMuster("yyyyMMdd"), "d.M.yyyy");
    EXPECT_EQ(darstellung.datumVonOberflaeche("1.2.2014", "yyyyMMdd", false), "20140201");
    EXPECT_EQ(darstellung.datumVonOberflaeche("01.02.2014", "yyyyMMdd", false), "20140201");
    // The display pattern is "d.M.yyyy", but formatting pads day and month to two digits
    // regardless; the short letters matter for reading.
    EXPECT_EQ(darstellung.datumZurOberflaeche("20140201", "yyyyMMdd", false), "01.02.2014");
    // Measured on the widened "dd.MM.yyyy", not on the 8 characters of "d.M.yyyy".
    EXPECT_EQ(darstellung.getMaxLaengeDatum("yyyyMMdd"), 10u);
}

TEST(DatumsDarstellung, OtherOrdersAndSeparators) {
    // An empty separator is a valid setting and joins the parts directly.
    DatumsDarstellung ohneTrenner(datumsEinstellungen("", "/", "JMT"), 2014);
    EXPECT_EQ(ohneTrenner.getAnzeigeMuster("yyyyMMdd"), "yyyyMMdd");
    DatumsDarstellung amerikanisch(datumsEinstellungen("/", "-", "MTJ"), 2014);
    EXPECT_EQ(amerikanisch.datumZurOberflaeche("20141231", "yyyyMMdd", false), "12/31/2014");
    // Two conditions fail here: the separator is not a dot, and the month precedes the day.
    EXPECT_FALSE(amerikanisch.istTagMonatMitPunkt("MM/dd"));
}

TEST(DatumsDarstellung, Ranges) {
    DatumsDarstellung darstellung(datumsEinstellungen(".", "/", "TMJ"), 2014);
    // The range is split at the stored "-" and joined with the configured "/".
    EXPECT_EQ(darstellung.datumBereichZurOberflaeche("20140201-20140228", "yyyyMMdd", "-"),
              "01.02.2014/28.02.2014");
    EXPECT_EQ(darstellung.datumBereichVonOberflaeche("01.02.2014/28.02.2014", "yyyyMMdd", "-"),
              "20140201-20140228");
    EXPECT_EQ(darstellung.getMaxLaengeDatumBereich("yyyyMMdd", "-"), 21u);
}

TEST(DatumsDarstellung, DayAndMonthWithClosingDot) {
    DatumsDarstellung darstellung(datumsEinstellungen(".", "-", "TMJ"), 2014);
    EXPECT_EQ(darstellung.getAnzeigeMuster("ddMM"), "dd.MM");
    EXPECT_TRUE(darstellung.istTagMonatMitPunkt("dd.MM"));
    // Five characters for "dd.MM" plus one for a closing dot.
    EXPECT_EQ(darstellung.getMaxLaengeDatum("ddMM"), 6u);
    EXPECT_EQ(darstellung.datumVonOberflaeche("01.02.", "ddMM", false), "0102");
    // The closing dot is accepted on input but not produced, as the display pattern ends in "MM".
    EXPECT_EQ(darstellung.datumZurOberflaeche("0102", "ddMM", false), "01.02");
    // The day and month are read as a date of the constructor's year.
    EXPECT_THROW(darstellung.datumVonOberflaeche("29.02.", "ddMM", false), std::out_of_range);
    DatumsDarstellung schaltjahr(datumsEinstellungen(".", "-", "TMJ"), 2016);
    // 2016 has a 29 February, and the year drops out again because the target pattern has no place
    // for it.
    EXPECT_EQ(schaltjahr.datumVonOberflaeche("29.02.", "ddMM", false), "2902");
}

TEST(DatumsDarstellung, TextsThatDoNotFitComeBackUnchanged) {
    DatumsDarstellung darstellung(datumsEinstellungen(".", "-", "TMJ"), 2014);
    // The display pattern "dd.MM.yyyy" demands two digits for day and month, so this text does not
    // match.
    EXPECT_EQ(darstellung.datumVonOberflaeche("1.2.2014", "yyyyMMdd", false), "1.2.2014");
    EXPECT_EQ(darstellung.datumZurOberflaeche("Februar", "yyyyMMdd", false), "Februar");
    // This text matches the pattern, so it passes the shape test and fails in the calendar
    // instead.
    EXPECT_THROW(darstellung.datumVonOberflaeche("31.02.2014", "yyyyMMdd", false), std::out_of_range);
}

TEST(DatumsDarstellung, PartlyKnownDatesKeepTheirPlaceholders) {
    DatumsDarstellung darstellung(datumsEinstellungen(".", "-", "TMJ"), 2014);
    // The zeros for day and month survive the conversion although no calendar date has them.
    EXPECT_EQ(darstellung.datumVonOberflaeche("00.00.2014", "yyyyMMdd", true), "20140000");
    EXPECT_EQ(darstellung.datumZurOberflaeche("20140000", "yyyyMMdd", true), "00.00.2014");
}

TEST(DatumsDarstellung, BadSettingsAreRejectedInOrder) {
    const std::string kombination =
        "Wenn f\xFCr einen der Schl\xFCssel 'DatumTrenner', 'DatumBereichTrenner' oder "
        "'DatumReihenfolge' ein Wert spezifiziert wird, muss f\xFCr die anderen Schl\xFCssel "
        "auch ein Wert spezifiziert werden.";
    struct Fall {
        DarstellungsInformation liste;
        std::string meldung;
    };
    // A row may break several rules, and the expected text then shows which check comes first. The
    // lone "j" passes the combination check, since the other three settings are uniformly unset,
    // and fails on the missing separator.
    const Fall faelle[] = {
        {datumsEinstellungen(".", "null", "null"), kombination},
        {datumsEinstellungen("null", "null", "null", "j"),
         "DatumNullenOptional gew\xE4hlt, aber keinen DatumTrenner spezifiziert."},
        {datumsEinstellungen("", "-", "TMJ", "j"),
         "DatumNullenOptional gew\xE4hlt, aber keinen DatumTrenner spezifiziert."},
        {datumsEinstellungen("-", "-", "TMJ"),
         "DatumTrenner und DatumBereichTrenner m\xFCssen verschieden sein."},
        {datumsEinstellungen("..", "-", "TMJ"),
         "Datumstrenner darf nur ein Zeichen umfassen ('..')"},
        {datumsEinstellungen(" ", "-", "TMJ"), "Datumstrenner darf nicht das Leerzeichen sein"},
        {datumsEinstellungen(".", "", "TMJ"), "DatumsBereichtrenner darf nur ein Zeichen umfassen"},
        {datumsEinstellungen(".", "-", "TTJ"),
         "Ungueltige Reihenfolge 'TTJ' fuer Datumsbestandteile."},
        {datumsEinstellungen(".", "-", "tmj"),
         "Ungueltige Reihenfolge 'tmj' fuer Datumsbestandteile."},
        {datumsEinstellungen(".", "-", "TMJ", "ja"),
         "Schl\xFCssel 'DatumNullenOptional' hat unzul\xE4ssigen Wert 'ja'"},
        // The order is checked before the separators.
        {datumsEinstellungen("..", "-", "XYZ"),
         "Ungueltige Reihenfolge 'XYZ' fuer Datumsbestandteile."},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(ablehnung(fall.liste), fall.meldung);
    }
}

TEST(DatumsDarstellung, LettersOfTheOrder) {
    EXPECT_EQ(datumsbestandteilZuBuchstabe('J'), Datumsbestandteil::jahr());
    EXPECT_EQ(datumsbestandteilZuBuchstabe('T'), Datumsbestandteil::tag());
    EXPECT_THROW(datumsbestandteilZuBuchstabe('X'), std::runtime_error);
}

}  // namespace
}  // namespace palvexrules_21_0
