/*
 * Runs the formatters that FormatterFactory picks over stored values and checks both the returned
 * text and the text for the Kennzahl. The table test builds its fields with a data item through
 * feld; the second test leaves out the data item or the whole field. The contexts carry no print
 * data, and the table has no enumeration type.
 */
#include "print2/formatter.h"

#include <gtest/gtest.h>

namespace kivo::print2 {
namespace {

// A field as the data service hands it out: its type and, in its data item,
// the number of decimals and the format pattern.
BaseIntrusivePtr<DataField> feld(const std::string& typ, const std::string& wert, int nachkommastellen,
                                 const std::string& format = "") {
    // BetragFormatter reads the number of decimals and DatumFormatter the pattern from this item,
    // not from the field itself. A number of -1 is not made of digits alone, so an amount then
    // keeps the decimals it has.
    BaseIntrusivePtr<AbstractDataItem> item(new AbstractDataItem("/Test/Feld"));
    item->setProperty(DataItemSetKivoData2::PROPERTY_ANZAHLNACHKOMMASTELLEN, nachkommastellen);
    item->setProperty(DataItemSetKivoData2::PROPERTY_FORMAT, format);
    BaseIntrusivePtr<DataField> ergebnis(new DataItemDataField("/Test/Feld", wert, item));
    // The formatters do not read this type from the field; the test chooses them by passing the
    // same type to getInstance.
    ergebnis->setFeldformatTyp(typ);
    return ergebnis;
}

TEST(FormatterTest, ShowsValuesAsPeopleWriteThemInGermany) {
    struct Fall {
        const char* typ;
        const char* wert;
        int nachkommastellen;
        const char* format;
        const char* erwartet;
    };
    // In "160.5" the one decimal is filled up to two, which gives "160,50". The seven digits of
    // "1234567" get a point where six and where three digits remain, which gives "1.234.567". A
    // value that breaks the form of its type comes back whole, with its sign.
    const Fall faelle[] = {
        {"GeldBetragMitCent", "2089.50", 2, "", "2.089,50"},
        {"GeldBetragMitCent", "1234567.89", 2, "", "1.234.567,89"},
        {"GeldBetragMitCent", "-1231848.19", 2, "", "-1.231.848,19"},
        {"GeldBetragMitCent", "160.5", 2, "", "160,50"},
        {"GeldBetragMitCent", "160", 2, "", "160,00"},
        {"GeldBetragMitCent", "0.00", 2, "", "0,00"},
        {"GeldBetragMitCent", "999.99", 2, "", "999,99"},
        {"GeldBetragMitCent", "160.001", 2, "", "160.001"},  // more decimals than the field has
        {"GeldBetragOhneCent", "25000", 0, "", "25.000"},
        {"GeldBetragOhneCent", "-100000", 0, "", "-100.000"},
        {"GeldBetragOhneCent", "1000", 0, "", "1.000"},
        {"GeldBetragOhneCent", "999", 0, "", "999"},
        {"GeldBetragOhneCent", "0", 0, "", "0"},
        {"GeldBetragOhneCent", "25000.50", 0, "", "25000.50"},
        {"GeldBetragOhneCent", "12345678901234", -1, "", "12.345.678.901.234"},  // no number of decimals
        // Not of the type: shown as stored.
        {"GeldBetragOhneCent", "", 0, "", ""},
        {"GeldBetragOhneCent", "-", 0, "", "-"},
        {"GeldBetragOhneCent", "007", 0, "", "007"},
        {"GeldBetragOhneCent", "+5", 0, "", "+5"},
        {"GeldBetragOhneCent", "1 000", 0, "", "1 000"},
        {"GeldBetragMitCent", "12,50", 2, "", "12,50"},
        {"GeldBetragMitCent", "12.", 2, "", "12."},
        {"GeldBetragMitCent", ".50", 2, "", ".50"},
        {"GeldBetragMitCent", "abc", 2, "", "abc"},
        {"Ja", "1", -1, "", "X"},
        {"Ja", "0", -1, "", "0"},
        {"Ja", "", -1, "", ""},
        {"Datum", "20140210", -1, "yyyyMMdd", "10.02.2014"},
        {"Datum", "2014", -1, "yyyy", "2014"},
        {"Datum", "201402", -1, "yyyyMM", "02.2014"},
        {"Datum", "20141310", -1, "yyyyMMdd", "20141310"},  // no month 13
        {"Datum", "20140200", -1, "yyyyMMdd", "20140200"},  // no day 0
        {"Datum", "2014021", -1, "yyyyMMdd", "2014021"},
        {"Datum", "2014-02-10", -1, "yyyyMMdd", "2014-02-10"},
        {"Datum", "20140210", -1, "", "20140210"},  // no pattern
        {"String", "1234567.89", -1, "", "1234567.89"},
        {"Steuernummer", "9198011310010", -1, "", "9198011310010"},
        {"", "1", -1, "", "1"},
    };
    for (const Fall& fall : faelle) {
        // The rows share the same two checks, so a failure message needs the type and value to
        // tell which row it was.
        SCOPED_TRACE(std::string(fall.typ) + " " + fall.wert);
        const FieldContext kontext(feld(fall.typ, fall.wert, fall.nachkommastellen, fall.format));
        // No row expects this text, so a formatter that leaves kzWert unset fails the second
        // check.
        std::string kzWert = "vorher";
        EXPECT_EQ(FormatterFactory::getInstance(fall.typ)->formatiere(kontext, kzWert), fall.erwartet);
        EXPECT_EQ(kzWert, fall.erwartet);
    }
}

TEST(FormatterTest, AFieldWithoutDataItemFormatsByItsTypeAlone) {
    // Without a number of decimals the amount keeps the decimals it has.
    BaseIntrusivePtr<DataField> ohneItem(new DataField("/Test/Feld", "3100.5"));
    std::string kzWert;
    // A plain DataField is no DataItemDataField, so the number of decimals is unknown and "5" is
    // not filled up to "50".
    EXPECT_EQ(FormatterFactory::getInstance("GeldBetragMitCent")->formatiere(FieldContext(ohneItem), kzWert),
              "3.100,5");
    // Without a data item the pattern is empty, and the value is returned before its characters
    // are looked at.
    EXPECT_EQ(FormatterFactory::getInstance("Datum")->formatiere(FieldContext(ohneItem), kzWert), "3100.5");
    // An empty field pointer reads as an empty value, which is no amount and comes back unchanged.
    EXPECT_EQ(FormatterFactory::getInstance("GeldBetragMitCent")->formatiere(FieldContext({}), kzWert), "");
}

}  // namespace
}  // namespace kivo::print2
