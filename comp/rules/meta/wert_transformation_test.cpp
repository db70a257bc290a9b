/*
 * Pins down the parsing and naming of conversion kinds, the lookup of families by field type, the
 * support check and the number formatting. The cases run as tables of input and expected text, and
 * expected failures are compared by their full message through fehlertext. MetaFeldFake stands in
 * for a field, with its values set by key.
 */
#include "rules/meta/wert_transformation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rules/formats/wert_transformationen.h"
#include "rules/meta/testing/meta_feld_fake.h"

namespace palvexrules_21_0 {
namespace {

// Turns a thrown std::exception into its message, so that a failure can be compared like a value.
// The text is copied into the result before the exception object goes away.
std::string fehlertext(const std::function<void()>& aufruf) {
    try {
        aufruf();
    } catch (const std::exception& e) {
        return e.what();
    }
    // A call that does not throw yields this marker, which makes the comparison fail with a
    // readable text.
    return "(kein Fehler)";
}

TEST(Konvertierungsart, TextsParseWithoutRegardToCaseAndNameTheirCodes) {
    struct Fall {
        const char* text;
        Konvertierungsart art;
    };
    const Fall faelle[] = {
        {"", NONE},
        {"runden", RUNDEN},
        {"Runden", RUNDEN},
        {"RUNDEN_UND_VORZEICHEN_WECHSEL", RUNDEN_UND_VORZEICHEN_WECHSEL},
        {"ABRUNDEN_UND_VORZEICHEN_WECHSEL", ABRUNDEN_UND_VORZEICHEN_WECHSEL},
        {"folge_jahr", FOLGE_JAHR},
        {"KONSTANTE_ZUORDNUNG", KONSTANTE_ZUORDNUNG},
    };
    for (const Fall& fall : faelle) EXPECT_EQ(parseKonvertierungsart(fall.text), fall.art) << fall.text;
    // These two codes are checked as plain numbers, so reordering the enumeration shows up here
    // although the round trip below would still pass.
    EXPECT_EQ(RUNDEN_UND_VORZEICHEN_WECHSEL, 7);
    EXPECT_EQ(ABRUNDEN_UND_VORZEICHEN_WECHSEL, 6);
    // Each code from 0 to 11 must survive the way to its name and back; 12 and -1 below are the
    // first values outside at either end.
    for (int code = 0; code <= 11; ++code) {
        const auto art = static_cast<Konvertierungsart>(code);
        EXPECT_EQ(parseKonvertierungsart(konvertierungsartName(art)), art);
    }
    EXPECT_EQ(konvertierungsartName(NONE), "NONE");

    // Case is ignored but blanks are not trimmed, neither in front nor behind.
    EXPECT_EQ(fehlertext([] { parseKonvertierungsart(" RUNDEN"); }),
              "Die Konvertierungsart ' RUNDEN' wird nicht unterst\xFCtzt.");
    EXPECT_EQ(fehlertext([] { parseKonvertierungsart("RUNDEN "); }),
              "Die Konvertierungsart 'RUNDEN ' wird nicht unterst\xFCtzt.");
    EXPECT_EQ(fehlertext([] { konvertierungsartName(static_cast<Konvertierungsart>(12)); }),
              "Unbekannte KovnertierungsArt.");
    EXPECT_EQ(fehlertext([] { konvertierungsartName(static_cast<Konvertierungsart>(-1)); }),
              "Unbekannte KovnertierungsArt.");
}

TEST(WertTransformation, FamiliesAreFoundByExactFieldType) {
    EXPECT_EQ(getWertTransformation("GeldBetragMitCent"), getWertTransformationZahl());
    EXPECT_EQ(getWertTransformation("NichtAbgeschlosseneEnumeration"), getWertTransformationString());
    EXPECT_EQ(getWertTransformation("IDNr"), getWertTransformationVordefiniert());
    EXPECT_EQ(getWertTransformation("DatumBereich"), getWertTransformationDatumBereich());
    EXPECT_EQ(fehlertext([] { getWertTransformation("string"); }),
              "Der Feldtyp 'string' wird nicht unterst\xFCtzt.");
}

TEST(WertTransformation, AConstantNeedsNoSupportAnyOtherKindDoes) {
    MetaFeldFake feld;
    // The explicit std::string matters: the name is read back by boost::any_cast<std::string>,
    // which does not accept a stored character pointer.
    feld.werte["Name"] = std::string("Jahr");
    const WertTransformation* ja = getWertTransformationJa();
    EXPECT_EQ(ja->konvertiereWert("x", Konvertierung(std::string("K")), feld, feld), "K");
    EXPECT_EQ(getWertTransformationZahl()->konvertiereWert("x", Konvertierung(std::string("K")), feld, feld),
              "K");
    // The message quotes the name of the source field and ends with a line break.
    EXPECT_EQ(fehlertext([&] { ja->konvertiereWert("x", Konvertierung(FOLGE_JAHR), feld, feld); }),
              "Die Konvertierungsart 'FOLGE_JAHR' wird f\xFCr das Feld 'Jahr' nicht unterst\xFCtzt\n");
}

TEST(WertTransformation, TrailingDecimalZerosAreDroppedDownToTheMinimum) {
    struct Fall {
        const char* text;
        unsigned minimum;
        const char* erwartet;
    };
    // "12,5" with minimum 3 shows that no zeros are added, and "1,250.500" that the point wins
    // over an earlier comma.
    const Fall faelle[] = {
        {"12,500", 0, "12,5"}, {"12.000", 0, "12"},   {"12.000", 2, "12.00"}, {"12,5", 3, "12,5"},
        {"1200", 0, "1200"},   {"0.000", 0, "0"},     {"1,250.500", 0, "1,250.5"},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(entferneNachkommaNullen(fall.text, fall.minimum), fall.erwartet) << fall.text;
    }
}

TEST(WertTransformation, DecimalSumsAreWrittenInTheFieldsFormat) {
    auto feld = [](char trenner, int nachkomma) {
        MetaFeldFake f;
        f.werte["DezimalTrenner"] = trenner;
        f.werte["Nachkommastellen"] = nachkomma;
        return f;
    };
    struct Fall {
        MetaFeldFake feld;
        std::vector<std::string> werte;
        const char* erwartet;
    };
    // The fifth case rounds the sum 0.00005 up to four decimals; the sixth asks for six decimals
    // and still gets only four.
    const Fall faelle[] = {
        {feld(',', 2), {"1,5", "2,25", "null", ""}, "3,75"},
        {feld(',', 0), {"1,5", "1,5"}, "3"},
        {feld(',', 0), {}, "0"},
        {feld(',', 2), {"null"}, "0,00"},
        {feld('.', 0), {"0.00004", "0.00001"}, "0.0001"},
        {feld(',', 6), {"1"}, "1,0000"},
        {feld(',', 2), {"-1,5", "0,25"}, "-1,25"},
    };
    for (const Fall& fall : faelle) EXPECT_EQ(formatiereDezimalzahl(fall.feld, fall.werte), fall.erwartet);

    // The separator is set because it is read first; the exception then comes from the absent
    // "Nachkommastellen".
    MetaFeldFake ohneNachkomma;
    ohneNachkomma.werte["DezimalTrenner"] = ',';
    EXPECT_THROW(formatiereDezimalzahl(ohneNachkomma, {"1"}), boost::bad_any_cast);
}

}  // namespace
}  // namespace palvexrules_21_0
