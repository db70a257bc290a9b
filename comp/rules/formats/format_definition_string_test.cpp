/*
 * Covers the three kinds of record the text format can be built from. The shared environment runs
 * check and returns result, error key and message, so the tests compare whole messages and not
 * just failure. The order of the checks is fixed by values that break more than one rule.
 * Switching enumeration conversion on halfway through a test shows that the accepted list changes
 * sides.
 */
#include "rules/formats/format_definition_string.h"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include "rules/formats/testing/format_pruef_umgebung.h"

namespace palvexrules_21_0 {
namespace {

// The list of values in this text is only wording for the user; check decides by the record's
// values and merely fills in $Feld$.
const char* const kZeitraumFehlertext =
    "Die im Feld '$Feld$' get\xE4tigte Eingabe ist ung\xFCltig. G\xFCltige Eingaben sind: 01, 02, "
    "03...12 bei monatlicher Abgabe, 41, 42, 43, 44 bei viertelj\xE4hrlicher Abgabe.";

// Values and display texts belong together by position: the third value "03" goes with the third
// text "M\xE4rz". Both lists need 16 entries, as a shorter display list throws at construction.
FormatRecordEnumeration zeitraumRecord() {
    return {kZeitraumFehlertext,
            {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "41", "42",
             "43", "44"},
            {"Januar", "Februar", "M\xE4rz", "April", "Mai", "Juni", "Juli", "August", "September",
             "Oktober", "November", "Dezember", "I. Kalendervierteljahr", "II. Kalendervierteljahr",
             "III. Kalendervierteljahr", "IV. Kalendervierteljahr"}};
}

// The minimum of -1 switches the lower limit off, while the maximum of 5 applies.
const FormatRecordString kPlz = {-1, 5, 1, 5, "[0-9]+", "Das Feld '$Feld$' darf nur Ziffern enthalten.",
                                 false};
// With no pattern, only line breaks and the length from 3 to 6 are tested.
const FormatRecordString kFreitext = {3, 6, 3, 6, "", "", false};
// A maximum of 0 means no upper limit, and line breaks are allowed.
const FormatRecordString kMitUmbruch = {-1, 0, 1, 0, "", "", true};

TEST(FormatDefinitionString, TextChecksInOrder) {
    FormatPruefUmgebung umgebung;
    const FormatDefinitionString plz(kPlz);
    const FormatDefinitionString freitext(kFreitext);
    const FormatDefinitionString mitUmbruch(kMitUmbruch);
    // Stands outside the table because the table keeps only its c_str() pointer, which is valid as
    // long as this string lives.
    const std::string langerText(500, 'x');
    struct Fall {
        const FormatDefinitionString* format;
        const char* wert;
        const char* schluessel;
        const char* text;
    };
    // The values with a line break are 5 and 3 characters long and so within 3 to 6, which leaves
    // the line break as the only reason to fail. The literal is split after \xFC because the
    // following "c" is a hex digit and would be read as part of the escape.
    const Fall faelle[] = {
        {&plz, "12345", "", ""},
        {&plz, "1234a", "stringFalschesMuster", "Das Feld '$Kz81/1.1$' darf nur Ziffern enthalten."},
        // Too long as well, but only the pattern is reported.
        {&plz, "12345x", "stringFalschesMuster", "Das Feld '$Kz81/1.1$' darf nur Ziffern enthalten."},
        {&plz, "123456", "stringZuLang", "Das Feld '$Kz81/1.1$' darf maximal 5 Zeichen enthalten."},
        {&freitext, "ab\ncd", "stringMitNewline",
         "Das Feld '$Kz81/1.1$' darf keine Zeilenumbr\xFC" "che enthalten."},
        {&freitext, "a\rb", "stringMitNewline",
         "Das Feld '$Kz81/1.1$' darf keine Zeilenumbr\xFC" "che enthalten."},
        {&freitext, "ab", "stringZuKurz", "Das Feld '$Kz81/1.1$' muss mindestens 3 Zeichen enthalten."},
        {&freitext, "abcdefg", "stringZuLang",
         "Das Feld '$Kz81/1.1$' darf maximal 6 Zeichen enthalten."},
        {&mitUmbruch, "a\nb", "", ""},
        {&mitUmbruch, langerText.c_str(), "", ""},
    };
    for (const Fall& fall : faelle) {
        const auto befund = umgebung.pruefe(*fall.format, fall.wert);
        EXPECT_EQ(befund.schluessel, fall.schluessel) << fall.wert;
        EXPECT_EQ(befund.text, fall.text) << fall.wert;
    }
}

TEST(FormatDefinitionString, FieldPlaceholdersOfTheRecordText) {
    FormatPruefUmgebung umgebung;
    const FormatDefinitionString format(
        FormatRecordString{-1, 10, 1, 10, "[0-9]{4}", "$Feld.Wert$ passt nicht in $Feld$.", false});
    // Two digits miss the four the pattern asks for. $Feld.Wert$ becomes the entered value and
    // $Feld$ the field's name, each in its own place.
    EXPECT_EQ(umgebung.pruefe(format, "12").text, "12 passt nicht in $Kz81/1.1$.");
}

TEST(FormatDefinitionString, ZeitraumEnumeration) {
    FormatPruefUmgebung umgebung;
    const FormatRecordEnumeration record = zeitraumRecord();
    const FormatDefinitionString format(record);
    const std::string fehlertext =
        "Die im Feld '$Kz81/1.1$' get\xE4tigte Eingabe ist ung\xFCltig. G\xFCltige Eingaben sind: "
        "01, 02, 03...12 bei monatlicher Abgabe, 41, 42, 43, 44 bei viertelj\xE4hrlicher Abgabe.";

    EXPECT_EQ(umgebung.pruefe(format, "03").schluessel, "");
    // Conversion is still off, so a display text is as wrong as an unlisted number.
    EXPECT_EQ(umgebung.pruefe(format, "M\xE4rz").schluessel, "stringFalschesMuster");
    const auto dreizehn = umgebung.pruefe(format, "13");
    // A reported error also shows in the return value: 1 here, against 0 for a value without
    // findings.
    EXPECT_EQ(dreizehn.ergebnis, 1);
    EXPECT_EQ(dreizehn.schluessel, "stringFalschesMuster");
    EXPECT_EQ(dreizehn.text, fehlertext);

    umgebung.setzeDarstellung({{"KonvertiereEnumerationen", "j"}});
    EXPECT_EQ(umgebung.pruefe(format, "M\xE4rz").schluessel, "");
    // Conversion moves the test to the display list, so the internal value that passed above now
    // fails.
    EXPECT_EQ(umgebung.pruefe(format, "03").schluessel, "stringFalschesMuster");
    // The message comes from the record and stays the same, even though the values it names are
    // the internal ones.
    EXPECT_EQ(umgebung.pruefe(format, "13").text, fehlertext);

    const GepruefteDarstellungsInformation& an = *umgebung.darstellung;
    EXPECT_EQ(format.convert("03", an, true, nullptr), "M\xE4rz");
    EXPECT_EQ(format.convert("M\xE4rz", an, false, nullptr), "03");
    // A value missing from the table comes back unchanged instead of causing an error.
    EXPECT_EQ(format.convert("13", an, true, nullptr), "13");
    // Display information without entries leaves conversion off, so the internal value is kept.
    const GepruefteDarstellungsInformation aus('.', DarstellungsInformation(), 2014);
    EXPECT_EQ(format.convert("03", aus, true, nullptr), "03");
}

TEST(FormatDefinitionString, AttributesByKind) {
    const FormatDefinitionString text(kPlz);
    const FormatRecordEnumeration record = zeitraumRecord();
    const FormatDefinitionString enumeration(record);
    // Label, maximum length, values and the closing null pointer, which the constructor needs to
    // find the end of the list.
    const char* const offen[] = {"Sonstige", "25", "A", "B", nullptr};
    const FormatDefinitionString offeneEnumeration(offen);

    // The record's minimum of -1 is answered as a long 1; an any_cast to int would throw here.
    EXPECT_EQ(boost::any_cast<long>(text.getAttribut("MinLaenge")), 1L);
    EXPECT_EQ(boost::any_cast<int>(text.getAttribut("MaxLaenge")), 5);
    EXPECT_EQ(boost::any_cast<std::string>(text.getAttribut("Feldtyp")), "String");
    EXPECT_EQ(boost::any_cast<std::string>(text.getAttribut("Muster")), "[0-9]+");
    EXPECT_FALSE(boost::any_cast<bool>(text.getAttribut("Zeilenumbruch")));
    EXPECT_TRUE(text.getAttribut("EnumerationWerte").empty());
    EXPECT_TRUE(text.getAttribut("Unbekannt").empty());
    EXPECT_EQ(text.getTyp(), 1);

    EXPECT_EQ(boost::any_cast<int>(enumeration.getAttribut("MinLaenge")), 1);
    EXPECT_EQ(boost::any_cast<int>(enumeration.getAttribut("MaxLaenge")), -1);
    EXPECT_EQ(boost::any_cast<std::string>(enumeration.getAttribut("Feldtyp")), "Enumeration");
    EXPECT_EQ(boost::any_cast<std::vector<std::string>>(enumeration.getAttribut("EnumerationWerte"))
                  .size(),
              16u);
    // Not set at all for an enumeration, whereas the text format above holds a filled false.
    EXPECT_TRUE(enumeration.getAttribut("Zeilenumbruch").empty());
    EXPECT_EQ(enumeration.getTyp(), 1);

    EXPECT_EQ(boost::any_cast<std::string>(offeneEnumeration.getAttribut("Feldtyp")),
              "NichtAbgeschlosseneEnumeration");
    EXPECT_EQ(boost::any_cast<std::string>(offeneEnumeration.getAttribut(
                  "EnumerationFreitextBezeichnung")),
              "Sonstige");
    EXPECT_EQ(boost::any_cast<int>(offeneEnumeration.getAttribut("MaxLaenge")), 25);
    // An open enumeration has a single length in its record, which feeds the plain and the
    // effective maximum alike.
    EXPECT_EQ(offeneEnumeration.getMaxLaengeEffektiv(), 25);
    EXPECT_TRUE(offeneEnumeration.getAttribut("Fehlertext").empty());
}

TEST(FormatDefinitionString, OpenEnumerationAcceptsAnyTextUpToItsLength) {
    FormatPruefUmgebung umgebung;
    const char* const offen[] = {"Sonstige", "3", "A", "B", nullptr};
    const FormatDefinitionString format(offen);
    // "XYZ" is not in the list but passes, and its 3 characters show that the maximum itself is
    // allowed.
    EXPECT_EQ(umgebung.pruefe(format, "XYZ").schluessel, "");
    EXPECT_EQ(umgebung.pruefe(format, "WXYZ").schluessel, "stringZuLang");
}

TEST(FormatDefinitionString, MalformedRecordsFailAtConstruction) {
    const char* const offen[] = {"Sonstige", "zehn", nullptr};
    // The braces matter: with parentheses this statement would declare a variable named offen
    // instead of building a temporary.
    EXPECT_THROW(FormatDefinitionString{offen}, boost::bad_lexical_cast);
    // Two values but one display text: reading the second display text runs past the end of the
    // list.
    const FormatRecordEnumeration kurz = {"x", {"01", "02"}, {"Januar"}};
    EXPECT_THROW(FormatDefinitionString{kurz}, std::out_of_range);
}

}  // namespace
}  // namespace palvexrules_21_0
