/*
 * Checks value transformations by handing their shared instances a value, a conversion kind and
 * two fake meta fields, then comparing the returned text. The fake fields come from feld, and the
 * tests add the entries a family needs on top, such as Format or MaxLaenge. Number and date
 * conversions are mainly listed in tables whose rows point at fields local to the test.
 */
#include "rules/formats/wert_transformationen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rules/meta/testing/meta_feld_fake.h"

namespace palvexrules_21_0 {
namespace {

// A field of the type with decimal separator, decimals and further values.
MetaFeldFake feld(const std::string& typ, char trenner = '.', int nachkomma = 0, int maxNachkomma = 0) {
    MetaFeldFake f;
    f.werte["Feldtyp"] = typ;
    // Two fields of the same type get the same name, for example "EnumerationFeld", so a test that
    // looks something up by field name has to overwrite it.
    f.werte["Name"] = std::string(typ + "Feld");
    f.werte["DezimalTrenner"] = trenner;
    f.werte["Nachkommastellen"] = nachkomma;
    f.werte["MaxNachkommastellen"] = maxNachkomma;
    return f;
}

// Leaves the constant of the conversion empty, so that a case varies only the value, the kind, the
// two fields and the flag.
std::string zahl(const std::string& wert, Konvertierungsart art, const MetaFeldFake& quelle,
                 const MetaFeldFake& ziel, bool negativAufNull = false) {
    return getWertTransformationZahl()->transform(wert, Konvertierung(art, "", negativAufNull), quelle, ziel);
}

TEST(WertTransformationen, NumbersAreRoundedNegatedAndWrittenInTheTargetsFormat) {
    const MetaFeldFake komma = feld("Zahl", ',');
    const MetaFeldFake punktZwei = feld("GeldBetragMitCent", '.', 2, 2);
    const MetaFeldFake kommaZwei = feld("GeldBetragMitCent", ',', 2, 2);
    const MetaFeldFake kommaOhne = feld("GeldBetragOhneCent", ',', 0, 2);
    const MetaFeldFake text = feld("String", ',');
    struct Fall {
        const char* wert;
        Konvertierungsart art;
        const MetaFeldFake* ziel;
        bool negativAufNull;
        const char* erwartet;
    };
    // Halves round away from zero: 12,5 gives 13 and -12,5 gives -13. The combined kinds round
    // first and change the sign afterwards: 7,9 rounded down is 7 and then -7, whereas the other
    // order would end at -8. With negativAufNull that -7 becomes 0,00. Decimals follow the target:
    // 12,3 is padded to -12,30 for two places, while 12,50 shrinks to -12,5 where none are
    // required but two are allowed.
    const Fall faelle[] = {
        {"12,4", RUNDEN, &punktZwei, false, "12.00"},
        {"12,6", RUNDEN, &punktZwei, false, "13.00"},
        {"12,5", RUNDEN, &punktZwei, false, "13.00"},
        {"-12,5", RUNDEN, &punktZwei, false, "-13.00"},
        {"12,1", AUFRUNDEN, &punktZwei, false, "13.00"},
        {"12,9", ABRUNDEN, &punktZwei, false, "12.00"},
        {"7,9", ABRUNDEN_UND_VORZEICHEN_WECHSEL, &kommaZwei, false, "-7,00"},
        {"7,9", ABRUNDEN_UND_VORZEICHEN_WECHSEL, &kommaZwei, true, "0,00"},
        {"7,9", RUNDEN_UND_VORZEICHEN_WECHSEL, &kommaZwei, false, "-8,00"},
        {"7,1", AUFRUNDEN_UND_VORZEICHEN_WECHSEL, &kommaZwei, false, "-8,00"},
        {"12,50", VORZEICHEN_WECHSEL, &kommaOhne, false, "-12,5"},
        {"12,3", VORZEICHEN_WECHSEL, &kommaZwei, false, "-12,30"},
        {"12,3", NONE, &punktZwei, false, "12.30"},
        {"12", NONE, &punktZwei, false, "12.00"},
        {"12,6", RUNDEN, &text, false, "13"},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(zahl(fall.wert, fall.art, komma, *fall.ziel, fall.negativAufNull), fall.erwartet)
            << fall.wert << " " << konvertierungsartName(fall.art);
    }
    // A conversion built from a text alone yields that text whatever the value is, even for a
    // number target.
    EXPECT_EQ(getWertTransformationZahl()->transform("1", Konvertierung(std::string("K")), komma, punktZwei),
              "K");
}

TEST(WertTransformationen, KindsANumberCannotTakeNameTheirCode) {
    const MetaFeldFake komma = feld("Zahl", ',');
    for (Konvertierungsart art : {TRUNCATE, WERTE_ZUORDNUNG, FOLGE_JAHR}) {
        try {
            zahl("1", art, komma, komma);
            // Reached only if the forbidden kind was accepted without an exception.
            ADD_FAILURE() << art;
        } catch (const std::runtime_error& e) {
            // The message carries the kind's numeric value, not its name. \xFC is the single
            // Latin-1 byte of the umlaut, so the same message encoded in UTF-8 would not compare
            // equal.
            EXPECT_EQ(std::string(e.what()), "Konvertierungsart '" + std::to_string(art) +
                                                 "' f\xFCr Quellfelder vom Typ Zahl und GeldBetrag nicht erlaubt.");
        }
    }
}

TEST(WertTransformationen, TextsAreCutOnlyByTruncate) {
    MetaFeldFake ziel = feld("String");
    ziel.werte["MaxLaenge"] = 5;
    const WertTransformation* text = getWertTransformationString();
    EXPECT_EQ(text->transform("abcdefg", Konvertierung(TRUNCATE), ziel, ziel), "abcde");
    EXPECT_EQ(text->transform("abc", Konvertierung(TRUNCATE), ziel, ziel), "abc");
    EXPECT_EQ(text->transform("abcdefg", Konvertierung(NONE), ziel, ziel), "abcdefg");
    // A maximum length of -1 means no limit, so even TRUNCATE returns all seven characters.
    ziel.werte["MaxLaenge"] = -1;
    EXPECT_EQ(text->transform("abcdefg", Konvertierung(TRUNCATE), ziel, ziel), "abcdefg");
}

TEST(WertTransformationen, DatesMoveTheirPartsIntoTheTargetLayout) {
    MetaFeldFake deutsch = feld("Datum");
    deutsch.werte["Format"] = std::string("TT.MM.JJJJ");
    MetaFeldFake kompakt = feld("Datum");
    kompakt.werte["Format"] = std::string("JJJJMMTT");
    MetaFeldFake jahr = feld("Datum");
    jahr.werte["Format"] = std::string("JJJJ");
    const MetaFeldFake text = feld("String");
    struct Fall {
        const char* wert;
        Konvertierungsart art;
        const MetaFeldFake* quelle;
        const MetaFeldFake* ziel;
        const char* erwartet;
    };
    // In the FOLGE_JAHR rows the 29th turns into the 28th for 2012, but stays for 1900, which was
    // no leap year; year 0000 is not advanced. Parts are found by their place in the source
    // format: in 20141231 the last two digits are the day and come first in 31.12.2014. The text
    // target has no Format entry and receives the value unchanged.
    const Fall faelle[] = {
        {"29.02.2012", FOLGE_JAHR, &deutsch, &deutsch, "28.02.2013"},
        {"15.03.2014", FOLGE_JAHR, &deutsch, &deutsch, "15.03.2015"},
        {"29.02.1900", FOLGE_JAHR, &deutsch, &deutsch, "29.02.1901"},
        {"15.03.0000", FOLGE_JAHR, &deutsch, &deutsch, "15.03.0000"},
        {"20141231", NONE, &kompakt, &deutsch, "31.12.2014"},
        {"20141231", NONE, &kompakt, &jahr, "2014"},
        {"2012", FOLGE_JAHR, &jahr, &jahr, "2013"},
        {"20141231", NONE, &kompakt, &text, "20141231"},
    };
    const WertTransformation* datum = getWertTransformationDatum();
    for (const Fall& fall : faelle) {
        EXPECT_EQ(datum->transform(fall.wert, Konvertierung(fall.art), *fall.quelle, *fall.ziel), fall.erwartet)
            << fall.wert;
    }
    // A source holding only the year cannot supply the day and month the target layout asks for.
    EXPECT_THROW(datum->transform("2014", Konvertierung(NONE), jahr, deutsch), std::exception);
}

TEST(WertTransformationen, ARangeConvertsEachHalfAndTakesTheTargetsMiddle) {
    MetaFeldFake quelle = feld("DatumBereich");
    quelle.werte["Format"] = std::string("TT.MM.JJJJ-TT.MM.JJJJ");
    MetaFeldFake ziel = feld("DatumBereich");
    ziel.werte["Format"] = std::string("JJJJMMTT/JJJJMMTT");
    const WertTransformation* bereich = getWertTransformationDatumBereich();
    // Both halves are rearranged separately, and the separator comes from the target format: "-"
    // in the source becomes "/".
    EXPECT_EQ(bereich->transform("01.02.2014-28.02.2014", Konvertierung(NONE), quelle, ziel),
              "20140201/20140228");
    EXPECT_EQ(bereich->transform("01.02.2014-28.02.2014", Konvertierung(NONE), quelle, quelle),
              "01.02.2014-28.02.2014");
    // Compares the whole set, so a kind added to or removed from the range transformation fails
    // here.
    EXPECT_EQ(bereich->getUnterstuetzteKonvertierungsarten(),
              (std::set<Konvertierungsart>{NONE, KONSTANTE_ZUORDNUNG}));
}

TEST(WertTransformationen, YesNoAndEnumerationValuesAreMapped) {
    MetaFeldFake quelle = feld("JaNein");
    quelle.werte["WertWahr"] = std::string("X");
    quelle.werte["WertFalsch"] = std::string("Y");
    MetaFeldFake ziel = feld("JaNein");
    ziel.werte["WertWahr"] = std::string("true");
    ziel.werte["WertFalsch"] = std::string("false");
    const WertTransformation* jaNein = getWertTransformationJaNein();
    EXPECT_EQ(jaNein->transform("X", Konvertierung(NONE), quelle, ziel), "true");
    EXPECT_EQ(jaNein->transform("Y", Konvertierung(NONE), quelle, ziel), "false");
    // A value that is neither the source's true nor its false text passes through unchanged.
    EXPECT_EQ(jaNein->transform("Z", Konvertierung(NONE), quelle, ziel), "Z");
    EXPECT_EQ(getWertTransformationJa()->transform("X", Konvertierung(NONE), quelle, ziel), "true");
    // The yes-only transformation maps just the true text; "Y" stays although both fields define a
    // false text.
    EXPECT_EQ(getWertTransformationJa()->transform("Y", Konvertierung(NONE), quelle, ziel), "Y");

    MetaFeldFake enumQuelle = feld("Enumeration");
    MetaFeldFake enumZiel = feld("Enumeration");
    // The source keeps its mappings under the target's name, so this name must match the key used
    // for zuordnungen below.
    enumZiel.werte["Name"] = std::string("Ziel");
    enumQuelle.zuordnungen["Ziel"] = {{"a", "A"}};
    const WertTransformation* aufzaehlung = getWertTransformationEnumeration();
    EXPECT_EQ(aufzaehlung->transform("a", Konvertierung(WERTE_ZUORDNUNG), enumQuelle, enumZiel), "A");
    // A value without an entry in the mapping is returned as it came, and under NONE the mapping
    // is not applied at all.
    EXPECT_EQ(aufzaehlung->transform("b", Konvertierung(WERTE_ZUORDNUNG), enumQuelle, enumZiel), "b");
    EXPECT_EQ(aufzaehlung->transform("a", Konvertierung(NONE), enumQuelle, enumZiel), "a");
}

}  // namespace
}  // namespace palvexrules_21_0
