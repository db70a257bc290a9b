/*
 * Pins down how display settings are stored, which of them are refused and with which text, and
 * what the accepted ones do to separators, switches and dates. Most lists come from liste, and
 * refusals are read through ablehnung, which turns the exception into its message so that a table
 * of cases can compare plain texts. Each test builds its own objects, so the order of the tests
 * does not matter.
 */
#include "rules/formats/iface/gepruefte_darstellungs_information.h"

#include <gtest/gtest.h>

namespace palvexrules_21_0 {
namespace {

// An empty result means that the list was accepted. Other exception types are not caught here and
// fail the calling test.
std::string ablehnung(const DarstellungsInformation& liste, char standard = '.') {
    try {
        GepruefteDarstellungsInformation gepruefte(standard, liste, 2014);
    } catch (const UngueltigeDarstellungsInformationException& e) {
        return e.what();
    }
    return "";
}

// Writes the pairs in order under the empty field name, so a repeated key keeps its last value. An
// entry for one field has to be set by hand, as fuerEinFeld is below.
DarstellungsInformation liste(
    std::initializer_list<std::pair<const char*, const char*>> eintraege) {
    DarstellungsInformation ergebnis;
    for (const auto& eintrag : eintraege) ergebnis.setWert(eintrag.first, eintrag.second);
    return ergebnis;
}

TEST(DarstellungsInformation, StoresByKeyAndFieldAndReadsAbsentAsNull) {
    DarstellungsInformation info;
    info.setWert("WertWahr", "ja");
    info.setWert("WertWahr", "J");
    // setWert takes the semicolon without complaint: a separator is checked later, when a
    // GepruefteDarstellungsInformation is built.
    info.setWert("DezimalTrenner", "Kz81", ";");
    EXPECT_EQ(info.getWert("WertWahr"), "J");
    EXPECT_EQ(info.getWert("DezimalTrenner"), "null");
    EXPECT_EQ(info.getWert("DezimalTrenner", "Kz81"), ";");
    // Three calls leave two entries, since the second WertWahr replaced the first.
    EXPECT_EQ(info.size(), 2u);
    const DarstellungsInformation kopie = info;
    EXPECT_EQ(kopie.getWert("DezimalTrenner", "Kz81"), ";");
}

TEST(DarstellungsInformation, EmptyKeyIsRejected) {
    DarstellungsInformation info;
    try {
        info.setWert("", "x");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation "
                     "(Schluessel = '', Wert = 'x')");
    }
    EXPECT_TRUE(info.empty());
}

TEST(GepruefteDarstellungsInformation, EmptyListGivesTheDefaults) {
    GepruefteDarstellungsInformation gepruefte('.', DarstellungsInformation(), 2014);
    EXPECT_EQ(gepruefte.getDezimalTrenner(), '.');
    EXPECT_FALSE(gepruefte.istDezimalTrennerGesetzt());
    EXPECT_EQ(gepruefte.getWertWahr(), "null");
    EXPECT_EQ(gepruefte.getWertFalsch(), "null");
    EXPECT_FALSE(gepruefte.istKonvertiereSteuernummer());
    EXPECT_FALSE(gepruefte.istKonvertiereEnumerationen());
    // With no entries the date comes back as it went in, so the pattern has no effect.
    EXPECT_EQ(gepruefte.datumZurOberflaeche("20140201", "yyyyMMdd", false), "20140201");
    EXPECT_EQ(gepruefte.getAnzeigeMuster("yyyyMMdd"), "yyyyMMdd");
}

TEST(GepruefteDarstellungsInformation, DecimalSeparator) {
    // The default is the other character in both cases, so the result must have come from the
    // list.
    GepruefteDarstellungsInformation komma('.', liste({{"DezimalTrenner", ","}}), 2014);
    EXPECT_EQ(komma.getDezimalTrenner(), ',');
    EXPECT_EQ(komma.getStandardDezimalTrenner(), '.');
    EXPECT_TRUE(komma.istDezimalTrennerGesetzt());
    EXPECT_TRUE(komma.istDezimalTrennerKomma());
    GepruefteDarstellungsInformation punkt(',', liste({{"DezimalTrenner", "."}}), 2014);
    EXPECT_EQ(punkt.getDezimalTrenner(), '.');
    EXPECT_FALSE(punkt.istDezimalTrennerKomma());
}

TEST(GepruefteDarstellungsInformation, SwitchesAndTexts) {
    GepruefteDarstellungsInformation gepruefte(
        '.',
        liste({{"KonvertiereSteuernummer", "J"}, {"KonvertiereEnumerationen", "j"},
               {"WertWahr", "ja"}, {"WertFalsch", "nein"}}),
        2014);
    EXPECT_FALSE(gepruefte.istKonvertiereSteuernummer());
    EXPECT_TRUE(gepruefte.istKonvertiereEnumerationen());
    EXPECT_EQ(gepruefte.getWertWahr(), "ja");
    EXPECT_EQ(gepruefte.getWertFalsch(), "nein");
    EXPECT_EQ(gepruefte.getWert("WertWahr"), "ja");
}

TEST(GepruefteDarstellungsInformation, DateSettingsAreApplied) {
    GepruefteDarstellungsInformation gepruefte(
        '.', liste({{"DatumTrenner", "."}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}}),
        2014);
    // TMJ puts day, month and year in that order with the dot between them: 20140201 is read as
    // 2014, 02 and 01 and becomes 01.02.2014. The next check goes the way back.
    EXPECT_EQ(gepruefte.datumZurOberflaeche("20140201", "yyyyMMdd", false), "01.02.2014");
    EXPECT_EQ(gepruefte.datumVonOberflaeche("01.02.2014", "yyyyMMdd", false), "20140201");
    EXPECT_EQ(gepruefte.getAnzeigeMuster("yyyyMMdd"), "dd.MM.yyyy");
}

TEST(GepruefteDarstellungsInformation, RejectionsInTheirPrecedence) {
    struct Fall {
        DarstellungsInformation liste;
        std::string meldung;
    };
    // The key of a single-field entry is checked, but the constructor looks up DezimalTrenner
    // without a field name, so this semicolon is not examined and the expected message is empty.
    DarstellungsInformation fuerEinFeld;
    fuerEinFeld.setWert("DezimalTrenner", "Kz81", ";");
    // The separator is compared as a whole text, so two dots fail although one is allowed. Where a
    // row breaks two rules, its message shows which check comes first.
    const Fall faelle[] = {
        {liste({{"DezimalTrenner", ""}}), "Ungueltiger Dezimaltrenner '' in Darstellungsinformation."},
        {liste({{"DezimalTrenner", ";"}}), "Ungueltiger Dezimaltrenner ';' in Darstellungsinformation."},
        {liste({{"DezimalTrenner", ".."}}), "Ungueltiger Dezimaltrenner '..' in Darstellungsinformation."},
        {liste({{"dezimaltrenner", ","}}),
         "Ungueltiger Schluessel 'dezimaltrenner' in Darstellungsinformation verwendet."},
        // The date settings are checked before the keys.
        {liste({{"Unbekannt", "x"}, {"DatumTrenner", ".."}, {"DatumBereichTrenner", "-"},
                {"DatumReihenfolge", "TMJ"}}),
         "Datumstrenner darf nur ein Zeichen umfassen ('..')"},
        // The key is checked before the decimal separator.
        {liste({{"DezimalTrenner", ";"}, {"Zusatz", "x"}}),
         "Ungueltiger Schluessel 'Zusatz' in Darstellungsinformation verwendet."},
        {fuerEinFeld, ""},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(ablehnung(fall.liste), fall.meldung);
    }
}

TEST(GepruefteDarstellungsInformation, DecimalSeparatorPatterns) {
    EXPECT_EQ(dezimalTrennerMuster(0), "\\.");
    EXPECT_EQ(dezimalTrennerMuster(1), ",");
    // 2 is the first number past the end of the two-entry table.
    EXPECT_THROW(dezimalTrennerMuster(2), std::out_of_range);
}

}  // namespace
}  // namespace palvexrules_21_0
