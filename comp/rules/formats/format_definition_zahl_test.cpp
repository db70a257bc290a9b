/*
 * Runs number texts through FormatDefinitionZahl and compares error key, full message and return
 * value with tables of expected results. Four records stand for the kinds of number, and
 * pruefeFaelle builds a format from a record for each case and checks it in the test environment.
 * The separator comes from that environment, so it has to be set before the table runs. Further
 * tests cover reporting, attributes and conversion directly.
 */
#include "rules/formats/format_definition_zahl.h"

#include <gtest/gtest.h>

#include "rules/formats/testing/format_pruef_umgebung.h"

namespace palvexrules_21_0 {
namespace {

// Money amount without cents that allows a sign (Kz81 and 24 other fields).
const FormatRecordZahl kOhneCent = {true, true, false, 13, 0, 0, -1, 1, 14, 14, true, "", ""};
// Money amount with cents that allows a sign.
const FormatRecordZahl kMitCent = {true, true, false, 11, 2, 2, -1, 4, 15, 15, true, "", ""};
// Money amount without cents and without sign (Kz38).
const FormatRecordZahl kOhneVorzeichen = {false, true, false, 13, 0, 0, -1, 1, 13, 13, true, "", ""};
// A plain number with three fixed decimals, bounds and no length limit.
const FormatRecordZahl kZahl = {true, false, false, 5, 3, -1, 2, 2, -1, -1, false, "-10", "100"};

// Points to a record instead of copying it; the records are constants that outlive the tables. An
// empty key and text mean that the value must pass.
struct Fall {
    const FormatRecordZahl* record;
    const char* wert;
    const char* schluessel;
    std::string text;
};

// Each failure prints the value, because the table row is not visible in the test output
// otherwise.
void pruefeFaelle(FormatPruefUmgebung& umgebung, const std::vector<Fall>& faelle) {
    for (const Fall& fall : faelle) {
        const FormatDefinitionZahl format(*fall.record);
        const auto befund = umgebung.pruefe(format, fall.wert);
        EXPECT_EQ(befund.schluessel, fall.schluessel) << fall.wert;
        EXPECT_EQ(befund.text, fall.text) << fall.wert;
        // Ties the return value to the key that was actually reported: 1 with an error, 0 without.
        EXPECT_EQ(befund.ergebnis, befund.schluessel.empty() ? 0 : 1) << fall.wert;
    }
}

// The following texts are the same for both separators and are therefore shared by the two tables.
// Texts that quote a sample such as '0,00' are written out in the cases.
const std::string kPlusOhneCent =
    "Feld '$Kz81/1.1$': Unzul\xE4ssiges Vorzeichen. Der Betrag 0 sowie positive Betr\xE4ge "
    "m\xFCssen ohne Vorzeichen eingetragen werden.";
const std::string kVolleBetraege =
    "Feld '$Kz81/1.1$': Volle Geldbetr\xE4ge m\xFCssen ohne Punkt, Leerzeichen oder Komma "
    "eingetragen werden.";
const std::string kFuehrendeNullen =
    "Im Feld '$Kz81/1.1$' sind f\xFChrende Nullen nicht zul\xE4ssig.";
const std::string kVorkommastellen =
    "Das Feld '$Kz81/1.1$' darf maximal 11 Vorkommastellen und ein negatives Vorzeichen enthalten.";

// With a comma in use, a dot is an invalid character, so "1.000" fails even though it might be
// meant as a thousands separator.
TEST(FormatDefinitionZahl, DisplaySeparatorComma) {
    FormatPruefUmgebung umgebung;
    umgebung.setzeDarstellung({{"DezimalTrenner", ","}});
    // The amounts without cents probe both limits: "-1234567890123" has 13 digits and 14
    // characters and passes, while "12345678901234" also has 14 characters but one digit too many.
    // For amounts with cents, "5" lacks the separator and "5,5" lacks a decimal, which gives
    // different keys with the same text. "-12345678901,99" uses up the digits and the length
    // exactly and passes.
    pruefeFaelle(umgebung, {
        {&kOhneCent, "+5", "zahlMitPlus", kPlusOhneCent},
        {&kOhneCent, "5,5", "zahlHatDezimalTrenner", kVolleBetraege},
        {&kOhneCent, "007", "zahlHatFuehrendeNullen", kFuehrendeNullen},
        {&kOhneCent, "12a", "zahlHatUngueltigeZeichen", kVolleBetraege},
        {&kOhneCent, "1.000", "zahlHatUngueltigeZeichen", kVolleBetraege},
        {&kOhneCent, "-", "zahlHatUngueltigeZeichen", kVolleBetraege},
        {&kOhneCent, "-0", "zahlNullEnthaeltVorzeichen",
         "Feld '$Kz81/1.1$': Unzul\xE4ssiges Vorzeichen. Der Betrag 0 sowie positive Betr\xE4ge "
         "m\xFCssen ohne Vorzeichen eingegeben werden."},
        {&kOhneCent, "-1234567890123", "", ""},
        {&kOhneCent, "12345678901234", "zahlZuvieleVorkommastellen",
         "Das Feld '$Kz81/1.1$' darf maximal 13 Stellen und ein negatives Vorzeichen enthalten."},
        {&kOhneCent, "0", "", ""},
        {&kMitCent, "5", "zahlOhneDezimalTrenner",
         "Feld '$Kz81/1.1$': Geldbetr\xE4ge m\xFCssen vom Format '0,00' oder '-0,00' mit genau 2 "
         "Nachkommastellen sein. Leerzeichen oder Punkte sind nicht zul\xE4ssig."},
        {&kMitCent, "5,5", "zahlFalscheAnzahlNachkommastellen",
         "Feld '$Kz81/1.1$': Geldbetr\xE4ge m\xFCssen vom Format '0,00' oder '-0,00' mit genau 2 "
         "Nachkommastellen sein. Leerzeichen oder Punkte sind nicht zul\xE4ssig."},
        {&kMitCent, "123456789012,00", "zahlZuvieleVorkommastellen", kVorkommastellen},
        {&kMitCent, "0,50", "", ""},
        {&kMitCent, "-0,50", "", ""},
        {&kMitCent, "-12345678901,99", "", ""},
        {&kOhneVorzeichen, "-5", "zahlMitVorzeichen",
         "Feld '$Kz81/1.1$': Unzul\xE4ssiges Vorzeichen. Geldbetr\xE4ge m\xFCssen ohne Vorzeichen "
         "eingetragen werden."},
    });
}

// No separator is set, so the dot applies. The same value changes its error: "5,5" had a forbidden
// separator in the table with the comma and has invalid characters here, while "5.5" takes over
// the separator error.
TEST(FormatDefinitionZahl, DefaultSeparatorDot) {
    FormatPruefUmgebung umgebung;
    // The sample in the text follows the separator, '0.00' in place of '0,00', and the warning now
    // names "Kommata" instead of "Punkte".
    pruefeFaelle(umgebung, {
        {&kOhneCent, "+5", "zahlMitPlus", kPlusOhneCent},
        {&kOhneCent, "5,5", "zahlHatUngueltigeZeichen", kVolleBetraege},
        {&kOhneCent, "5.5", "zahlHatDezimalTrenner", kVolleBetraege},
        {&kOhneCent, "007", "zahlHatFuehrendeNullen", kFuehrendeNullen},
        {&kMitCent, "5", "zahlOhneDezimalTrenner",
         "Feld '$Kz81/1.1$': Geldbetr\xE4ge m\xFCssen vom Format '0.00' oder '-0.00' mit genau 2 "
         "Nachkommastellen sein. Leerzeichen oder Kommata sind nicht zul\xE4ssig."},
        {&kMitCent, "123456789012.00", "zahlZuvieleVorkommastellen", kVorkommastellen},
        {&kMitCent, "5,50", "zahlHatUngueltigeZeichen",
         "Feld '$Kz81/1.1$': Geldbetr\xE4ge m\xFCssen vom Format '0.00' oder '-0.00' mit genau 2 "
         "Nachkommastellen sein. Leerzeichen oder Kommata sind nicht zul\xE4ssig."},
    });
}

// This record has three fixed decimals, forbids zero and has the bounds -10 and 100, so the
// messages quote limits that the money amounts don't have.
TEST(FormatDefinitionZahl, PlainNumbersWithBoundsAndFixedDecimals) {
    FormatPruefUmgebung umgebung;
    // Each value breaks the rule it is meant for before a later one can apply: "123456.000" is
    // also above 100, but its six digits before the separator are reported first. The literal
    // "gr\xF6\xDF" is split before "er" because a hex escape takes in each hex digit that follows,
    // and the "e" would become part of it.
    pruefeFaelle(umgebung, {
        {&kZahl, "1.250", "", ""},
        {&kZahl, "1.25", "zahlFalscheAnzahlNachkommastellen",
         "Das Feld '$Kz81/1.1$' muss vom Format '0.000' oder '-0.000' mit genau 3 "
         "Nachkommastellen sein. Leerzeichen oder Kommata sind nicht zul\xE4ssig."},
        {&kZahl, "0.000", "zahlIstNull",
         "Der im Feld '$Kz81/1.1$' eingegebene Wert muss ungleich 0 sein."},
        {&kZahl, "-10.001", "zahlZuKlein",
         "Der im Feld '$Kz81/1.1$' eingegebene Wert muss gr\xF6\xDF" "er oder gleich -10 sein."},
        {&kZahl, "100.001", "zahlZuGross",
         "Der im Feld '$Kz81/1.1$' eingegebene Wert muss kleiner oder gleich 100 sein."},
        {&kZahl, "123456.000", "zahlZuvieleVorkommastellen",
         "Das Feld '$Kz81/1.1$' darf maximal 5 Vorkommastellen und ein negatives Vorzeichen "
         "enthalten."},
        // Sixteen digits without a declared maximum length fail before all else.
        {&kZahl, "1234567890123.456", "stelligkeitZuLang",
         "Das Feld '$Kz81/1.1$' darf nur maximal 15 Stellen umfassen."},
    });
}

// Suppressing the report must not change the verdict: check still returns 1, but the collector
// stays empty. The second call, without suppression, delivers exactly one entry.
TEST(FormatDefinitionZahl, ReportReachesTheCollectorUnlessSuppressed) {
    FormatPruefUmgebung umgebung;
    const FormatDefinitionZahl format(kOhneCent);
    EXPECT_EQ(format.check(umgebung.kontext("+5", true), umgebung.meta), 1);
    EXPECT_TRUE(umgebung.ergebnis.fehler.empty());

    EXPECT_EQ(format.check(umgebung.kontext("+5"), umgebung.meta), 1);
    // The entry is taken by reference below, so the test must stop if there is none.
    ASSERT_EQ(umgebung.ergebnis.fehler.size(), 1u);
    const auto& meldung = umgebung.ergebnis.fehler.front();
    EXPECT_EQ(meldung.regel, "formalePruefung");
    EXPECT_EQ(meldung.fehlerId, "zahlMitPlus");
    EXPECT_EQ(meldung.fehlerArt, 1);
    // Both pointers are dereferenced further down, hence ASSERT rather than EXPECT.
    ASSERT_TRUE(meldung.feld && meldung.zweitesFeld);
    // The report carries two separate identifier objects, and neither its first one nor the second
    // may stand in for the other. They describe the checked field by name and indices.
    EXPECT_NE(meldung.feld.get(), meldung.zweitesFeld.get());
    // The cast brings both sides to the interface pointer type. The reported field must be a
    // different object from the one in the environment, not a pointer to it.
    EXPECT_NE(meldung.feld.get(), static_cast<IIdentifier*>(&umgebung.feld));
    EXPECT_EQ(meldung.feld->getName(), "Kz81");
    EXPECT_EQ(meldung.zweitesFeld->getIndices(), umgebung.feld.getIndices());
}

// The casts demand the exact stored type, so int, bool and std::string are pinned along with the
// values.
TEST(FormatDefinitionZahl, AttributesAndExpectedFormat) {
    const FormatDefinitionZahl ohneCent(kOhneCent);
    const FormatDefinitionZahl mitCent(kMitCent);
    const FormatDefinitionZahl zahl(kZahl);
    // The name of the kind depends on the money flag and the decimals: 0 and 2 decimals give the
    // two amount names, and the record without the flag is a plain number.
    EXPECT_EQ(boost::any_cast<std::string>(ohneCent.getAttribut("Feldtyp")), "GeldBetragOhneCent");
    EXPECT_EQ(boost::any_cast<std::string>(mitCent.getAttribut("Feldtyp")), "GeldBetragMitCent");
    EXPECT_EQ(boost::any_cast<std::string>(zahl.getAttribut("Feldtyp")), "Zahl");
    // The record enforces no minimum length but reports 4, and the attribute must show the
    // reported value.
    EXPECT_EQ(boost::any_cast<int>(mitCent.getAttribut("MinLaenge")), 4);
    EXPECT_EQ(boost::any_cast<int>(mitCent.getAttribut("MaxLaenge")), 15);
    EXPECT_EQ(boost::any_cast<int>(ohneCent.getAttribut("Vorkommastellen")), 13);
    // This record declares no maximum, so the three fixed decimals are reported in its place.
    EXPECT_EQ(boost::any_cast<int>(zahl.getAttribut("MaxNachkommastellen")), 3);
    EXPECT_TRUE(boost::any_cast<bool>(ohneCent.getAttribut("Vorzeichen")));
    // Unknown to number formats, so the result is empty rather than an exception.
    EXPECT_TRUE(ohneCent.getAttribut("Muster").empty());
    EXPECT_EQ(ohneCent.getTyp(), 0);

    MetaDataValidierungFake meta;
    DarstellungsInformation komma;
    komma.setWert("DezimalTrenner", ",");
    // Two decimals declared as a range give no zeros to show, so the sample is "0". The plain
    // number with a fixed count shows three, after the separator that is set or the default one.
    EXPECT_EQ(mitCent.getErwartetesFormat(meta, komma), "0");
    EXPECT_EQ(zahl.getErwartetesFormat(meta, komma), "0,000");
    EXPECT_EQ(zahl.getErwartetesFormat(meta, DarstellungsInformation()), "0.000");
}

// Covers both directions with a comma set, then the two cases in which the text must come back
// unchanged: no display separator set, and an empty value.
TEST(FormatDefinitionZahl, ConvertSwapsTheSeparatorOnlyWhenOneIsSet) {
    const FormatDefinitionZahl format(kMitCent);
    DarstellungsInformation komma;
    komma.setWert("DezimalTrenner", ",");
    const GepruefteDarstellungsInformation mitKomma('.', komma, 2014);
    // Built from empty display settings, so the dot is known just as the default and doesn't count
    // as set.
    const GepruefteDarstellungsInformation ohne('.', DarstellungsInformation(), 2014);
    EXPECT_EQ(format.convert("1234.50", mitKomma, true, nullptr), "1234,50");
    EXPECT_EQ(format.convert("1234,50", mitKomma, false, nullptr), "1234.50");
    EXPECT_EQ(format.convert("1234.50", ohne, true, nullptr), "1234.50");
    EXPECT_EQ(format.convert("", mitKomma, true, nullptr), "");
}

}  // namespace
}  // namespace palvexrules_21_0
