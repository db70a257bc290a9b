#include "rules/formats/iface/teilbekanntes_datum.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace palvexrules_21_0 {
namespace {

TEST(TeilbekanntesDatum, RulesOfTheKinds) {
    struct Fall {
        int art;
        const char* wert;
        const char* muster;
        int erwartet;
    };
    const Fall faelle[] = {
        {0, "00.00.0000", "dd.MM.yyyy", 0},
        {1, "00.05.2014", "dd.MM.yyyy", 0},
        {1, "00.00.2014", "dd.MM.yyyy", 52},
        {1, "01.05.0000", "dd.MM.yyyy", 54},
        {1, "0.5.2014", "d.M.yyyy", 59},
        {1, "1.0.2014", "d.M.yyyy", 53},
        {2, "00.00.2014", "dd.MM.yyyy", 0},
        {2, "05.00.2014", "dd.MM.yyyy", 55},
        {2, "00.0.2014", "d.M.yyyy", 58},
        {2, "1.0.2014", "d.M.yyyy", 56},
        {2, "0.00.2014", "d.M.yyyy", 60},
        {2, "0.5.2014", "d.M.yyyy", 59},
        {2, "00.00.0000", "dd.MM.yyyy", 54},
        {3, "00.00.0000", "dd.MM.yyyy", 0},
        {3, "00.05.0000", "dd.MM.yyyy", 57},
        {3, "01.00.0000", "dd.MM.yyyy", 57},
        {3, "00.00.2014", "dd.MM.yyyy", 0},
        {3, "00.0.0000", "d.M.yyyy", 61},
        {3, "0.0.2014", "d.M.yyyy", 60},
        {3, "0.5.2014", "d.M.yyyy", 59},
        {3, "00.0.2014", "d.M.yyyy", 58},
        {3, "1.0.2014", "d.M.yyyy", 56},
        {3, "05.00.2014", "dd.MM.yyyy", 55},
        {2, "20140000", "yyyyMMdd", 0},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(pruefeTeilbekanntheit(DatumMitMuster(fall.wert, fall.muster), fall.art),
                  fall.erwartet)
            << "kind " << fall.art << " " << fall.wert;
    }
}

TEST(TeilbekanntesDatum, UnknownKindIsRejected) {
    try {
        pruefeTeilbekanntheit(DatumMitMuster("00.00.2014", "dd.MM.yyyy"), 4);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Unbekannte Art der Teilbekanntheit: '4");
    }
}

TEST(TeilbekanntesDatum, PartTextsWithAndWithoutSeparator) {
    const DatumMitMuster ohneTrenner("20140000", "yyyyMMdd");
    EXPECT_EQ(getTeiltext(ohneTrenner, Datumsbestandteil::tag()), "00");
    EXPECT_EQ(getTeiltext(ohneTrenner, Datumsbestandteil::monat()), "00");
    EXPECT_EQ(getTeiltext(ohneTrenner, Datumsbestandteil::jahr()), "2014");
    const DatumMitMuster mitTrenner("1.05.0000", "d.MM.yyyy");
    EXPECT_EQ(getTeiltext(mitTrenner, Datumsbestandteil::tag()), "1");
    EXPECT_TRUE(istJahrUnbekannt(mitTrenner));
    EXPECT_EQ(getTeiltext(DatumMitMuster("2014", "yyyy"), Datumsbestandteil::tag()), "");
    EXPECT_THROW(indexDesBestandteils("dd.MM", '.', Datumsbestandteil::jahr()), std::runtime_error);
}

TEST(TeilbekanntesDatum, FillingForAPeriod) {
    struct Fall {
        const char* wert;
        DatumsBezug bezug;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"00.00.2014", DATUMSBEZUG_ENDE, "31.12.2014"},
        {"00.02.2016", DATUMSBEZUG_ENDE, "29.02.2016"},
        {"00.00.2014", DATUMSBEZUG_ANFANG, "01.01.2014"},
        {"15.00.2014", DATUMSBEZUG_ENDE, "15.12.2014"},
        {"00.00.0000", DATUMSBEZUG_ANFANG, "01.01.0000"},
    };
    for (const Fall& fall : faelle) {
        DatumMitMuster datum(fall.wert, "dd.MM.yyyy");
        ergaenzeTeilbekanntesDatum(datum, fall.bezug);
        EXPECT_EQ(datum.wert, fall.erwartet) << fall.wert;
    }
}

TEST(TeilbekanntesDatum, FillingForParsingRecordsAndRestoresThePlaceholders) {
    DatumMitMuster datum("00.00.0000", "dd.MM.yyyy");
    std::vector<Datumsbestandteil> ersetzt;
    ersetzeUnbekannteTeile(datum, ersetzt);
    EXPECT_EQ(datum.wert, "01.01.2000");
    ASSERT_EQ(ersetzt.size(), 3u);
    EXPECT_EQ(ersetzt[0], Datumsbestandteil::tag());
    EXPECT_EQ(ersetzt[1], Datumsbestandteil::monat());
    EXPECT_EQ(ersetzt[2], Datumsbestandteil::jahr());

    DatumMitMuster gespeichert("20000101", "yyyyMMdd");
    setzePlatzhalterZurueck(gespeichert, {Datumsbestandteil::tag(), Datumsbestandteil::monat()});
    EXPECT_EQ(gespeichert.wert, "20000000");
}

}  // namespace
}  // namespace palvexrules_21_0
