/*
 * Tests the range overlap and the completion of partly known dates on fields filled through a
 * KontextUmgebung. The overlap test registers a range format for its fields first, because the
 * functions look the format up in the meta data before they read a value.
 */
#include <gtest/gtest.h>

#include "rules/engine/kontext/testing/kontext_umgebung.h"
#include "rules/formats/format_definition_datum_bereich.h"

namespace palvexrules_21_0 {
namespace {

// The separator "-" here must be the one used in the field texts and in the range pattern passed
// below.
const FormatRecordDatumBereich ZEITRAUM{"yyyyMMdd", false, "-"};

// The first pair shares the days of March 2014. The second pair only adjoins, 28 February against
// 1 March, and must not count as overlapping.
TEST(Zeitraeume, OverlapOfTheRangesOfSeveralFields) {
    struct Fall {
        std::string erster, zweiter;
        RegelStatus ueberschneidung;
        boost::gregorian::date endeErster;
    };
    const Fall faelle[] = {
        {"20140101-20140331", "20140301-20140630", GILT, boost::gregorian::date(2014, 3, 31)},
        {"20140101-20140228", "20140301-20140630", GILT_NICHT, boost::gregorian::date(2014, 2, 28)},
    };
    for (const Fall& fall : faelle) {
        KontextUmgebung umgebung({"Z1", "Z2", "Zahl"});
        FormatDefinitionDatumBereich zeitraum(ZEITRAUM);
        umgebung.meta.formatDefinitionen["Z1"] = &zeitraum;
        umgebung.meta.formatDefinitionen["Z2"] = &zeitraum;
        umgebung.fuelle("Z1", fall.erster);
        umgebung.fuelle("Z2", fall.zweiter);
        RegelKontext& k = umgebung.kontext();
        EXPECT_EQ(zeitraeumeUeberschneidenSich(k, umgebung.kombination, "Z1@-2@1@1@1@1,Z2@-2@1@1@1@1"),
                  fall.ueberschneidung);
        EXPECT_EQ(zuDatum(k.datumBereichEnde(IdentifierImpl("Z1", {1, 1, 1, 1}, -2), "yyyyMMdd-yyyyMMdd")),
                  fall.endeErster);
        EXPECT_EQ(zeitraeumeUeberschneidenSich(k, umgebung.kombination, ""), GILT_NICHT);
        // "Zahl" was given no range format. It throws although it was never filled, since the
        // format is checked before the fields are visited.
        EXPECT_THROW(zeitraeumeUeberschneidenSich(k, umgebung.kombination, "Zahl@-2@1@1@1@1"), std::runtime_error);
    }
}

// Only the day of "00.02.2016" is unknown. Completed to the beginning it becomes 1, completed to
// the end 29, as 2016 is a leap year.
TEST(Zeitraeume, CompletesPartlyKnownDates) {
    KontextUmgebung umgebung({"D", "Leer"});
    umgebung.fuelle("D", "00.02.2016");
    umgebung.fuelle("Leer", "00.00.0000");
    RegelKontext& k = umgebung.kontext();
    const IdentifierImpl d("D", {1, 1, 1, 1}, -2);
    EXPECT_EQ(zuDatum(k.datumVervollstaendigt(d, true, 0, "dd.MM.yyyy")), boost::gregorian::date(2016, 2, 1));
    EXPECT_EQ(zuDatum(k.datumVervollstaendigt(d, false, 0, "dd.MM.yyyy")), boost::gregorian::date(2016, 2, 29));
    // Without any known part there is nothing to complete, so the result is no date.
    EXPECT_TRUE(istKeinDatum(k.datumVervollstaendigt(IdentifierImpl("Leer", {1, 1, 1, 1}, -2), true, 0, "dd.MM.yyyy")));
    // The same field name with another last index was not filled, so its empty value gives no
    // date.
    EXPECT_TRUE(istKeinDatum(k.datumVervollstaendigt(IdentifierImpl("D", {1, 1, 1, 2}, -2), true, 0, "dd.MM.yyyy")));
}

}  // namespace
}  // namespace palvexrules_21_0
