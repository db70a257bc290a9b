/*
 * Pins down how the two check-box formats choose between record texts and display texts. A shared
 * check environment runs a value through check and returns the error key and message. Calling
 * setzeDarstellung switches the environment to display texts, so within a test the order of the
 * calls matters: lines before it expect record texts, lines after it display texts.
 */
#include "rules/formats/format_definition_ja.h"

#include <gtest/gtest.h>

#include "rules/formats/testing/format_pruef_umgebung.h"

namespace palvexrules_21_0 {
namespace {

TEST(FormatDefinitionJa, RecordTextAndDisplayText) {
    FormatPruefUmgebung umgebung;
    const FormatDefinitionJa format(FormatRecordJa{"1"});
    EXPECT_EQ(umgebung.pruefe(format, "1").schluessel, "");
    const auto x = umgebung.pruefe(format, "X");
    EXPECT_EQ(x.schluessel, "feldJaFalsch");
    EXPECT_EQ(x.text, "'$Kz81/1.1$': Unzul\xE4ssiges Zeichen: Es darf nur '1' (f\xFCr Ja) "
                      "eingetragen werden.");
    // Display information without entries leaves the record text in use on the display side as
    // well.
    const GepruefteDarstellungsInformation ohne('.', DarstellungsInformation(), 2014);
    EXPECT_EQ(format.convert("1", ohne, true, nullptr), "1");

    umgebung.setzeDarstellung({{"WertWahr", "ja"}});
    // The record text "1" is now refused, and the message names the display text, since that is
    // what the user is expected to enter.
    EXPECT_EQ(umgebung.pruefe(format, "1").text,
              "'$Kz81/1.1$': Unzul\xE4ssiges Zeichen: Es darf nur 'ja' (f\xFCr Ja) eingetragen "
              "werden.");
    EXPECT_EQ(umgebung.pruefe(format, "ja").schluessel, "");
    EXPECT_EQ(format.convert("ja", *umgebung.darstellung, false, nullptr), "1");
    EXPECT_EQ(format.convert("1", *umgebung.darstellung, true, nullptr), "ja");
    // Any non-empty value becomes the true text of the requested side.
    EXPECT_EQ(format.convert("X", *umgebung.darstellung, true, nullptr), "ja");
    // Empty means the box is not ticked, so it must not turn into the true text.
    EXPECT_EQ(format.convert("", *umgebung.darstellung, true, nullptr), "");
}

TEST(FormatDefinitionJa, YesNo) {
    FormatPruefUmgebung umgebung;
    const FormatDefinitionJaNein format(FormatRecordJaNein{"1", "2"});
    EXPECT_EQ(umgebung.pruefe(format, "1").schluessel, "");
    EXPECT_EQ(umgebung.pruefe(format, "2").schluessel, "");
    const auto drei = umgebung.pruefe(format, "3");
    EXPECT_EQ(drei.schluessel, "feldJaNeinFalsch");
    EXPECT_EQ(drei.text, "'$Kz81/1.1$': Unzul\xE4ssiges Zeichen: Es darf nur '1' (f\xFCr Ja) oder "
                         "'2' (f\xFCr Nein) eingetragen werden.");

    umgebung.setzeDarstellung({{"WertWahr", "ja"}, {"WertFalsch", "nein"}});
    EXPECT_EQ(umgebung.pruefe(format, "nein").schluessel, "");
    // With both display texts set, the record text of "no" is no longer accepted as input.
    EXPECT_EQ(umgebung.pruefe(format, "2").schluessel, "feldJaNeinFalsch");
    const GepruefteDarstellungsInformation& anzeige = *umgebung.darstellung;
    EXPECT_EQ(format.convert("2", anzeige, true, nullptr), "nein");
    EXPECT_EQ(format.convert("ja", anzeige, false, nullptr), "1");
    // Unlike the plain yes format, a text that is neither of the two passes through unchanged
    // instead of becoming the true text.
    EXPECT_EQ(format.convert("vielleicht", anzeige, false, nullptr), "vielleicht");
}

TEST(FormatDefinitionJa, Attributes) {
    const FormatDefinitionJa ja(FormatRecordJa{"1"});
    const FormatDefinitionJaNein jaNein(FormatRecordJaNein{"ja", "nein"});
    EXPECT_EQ(boost::any_cast<int>(ja.getAttribut("MinLaenge")), 1);
    EXPECT_EQ(boost::any_cast<std::string>(ja.getAttribut("Feldtyp")), "Ja");
    // A yes field has no false text; its attribute is an empty boost::any, not an empty string.
    EXPECT_TRUE(ja.getAttribut("WertFalsch").empty());
    // The limits follow from the record texts: "ja" has 2 characters, "nein" has 4.
    EXPECT_EQ(boost::any_cast<int>(jaNein.getAttribut("MinLaenge")), 2);
    EXPECT_EQ(boost::any_cast<int>(jaNein.getAttribut("MaxLaenge")), 4);
    EXPECT_EQ(boost::any_cast<std::string>(jaNein.getAttribut("WertFalsch")), "nein");
    EXPECT_EQ(ja.getTyp(), 4);
    EXPECT_EQ(jaNein.getTyp(), 5);
}

}  // namespace
}  // namespace palvexrules_21_0
