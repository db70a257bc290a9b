/*
 * Checks the constant tables of the form against expected counts, orders and texts written out
 * here. The container, format and field tables are walked up to their end rows, and the fields
 * come through one helper that gathers them in table order. Tests that pick a field by index
 * therefore depend on the row numbering that the field table test confirms. The name listing below
 * is a second record of which fields share a format, so a change to a field's format has to be
 * made in both places.
 */
#include "plugins/vat_advance_return/generated/tabellen_kivo_ustva_2014.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace kivo_ustva_2014 {
namespace {

using palvexrules_21_0::FeldTabellenZeile;
using palvexrules_21_0::FormatArt;
using palvexrules_21_0::FormatTabellenZeile;

// Which fields share each format row, as the format table lists them.
const std::map<int, std::set<std::string>> felderJeFormatzeile = {
    {0, {"AnschriftenZusatz_0", "AnschriftenZusatz_1"}},
    {1, {"HNrZusatz_0", "HNrZusatz_1"}},
    {2, {"Str_0", "Str_1"}},
    {3, {"Name_0", "Name_1", "Name_3", "MandantenNr"}},
    {4, {"Bezeichnung_0", "Bezeichnung_1"}},
    {5, {"Email_0", "Email_1", "Email_2"}},
    {6, {"Telefon_0", "Telefon_1", "Telefon_2", "Namensvorsatz_0", "Namensvorsatz_1", "Namenszusatz_0",
         "Namenszusatz_1", "Land_0", "Land_1", "Bearbeiterkennzeichen"}},
    {7, {"PLZ_2"}},
    {8, {"Strasse", "Ort_2", "Vorname_0", "Vorname_1", "Vorname_2"}},
    {9, {"Name_2"}},
    {10, {"Ort_0", "Ort_1", "PostfachOrt_0", "PostfachOrt_1"}},
    {11, {"AuslandsPLZ_0", "AuslandsPLZ_1"}},
    {12, {"Postfach_0", "Postfach_1"}},
    {13, {"Kz09_0"}},
    {14, {"Kz38"}},
    {15, {"Kz21", "Kz35", "Kz41", "Kz42", "Kz43", "Kz44", "Kz45", "Kz46", "Kz48", "Kz49", "Kz52", "Kz60", "Kz68",
          "Kz73", "Kz76", "Kz77", "Kz78", "Kz81", "Kz84", "Kz86", "Kz89", "Kz91", "Kz93", "Kz94", "Kz95"}},
    {16, {"Steuernummer_0", "Steuernummer_1", "Steuernummer_2"}},
    {17, {"PLZ_0", "PLZ_1", "PostfachPLZ_0", "PostfachPLZ_1", "GKPLZ_0", "GKPLZ_1"}},
    {18, {"Jahr_0", "Jahr_1", "Jahr_2"}},
    {19, {"Zeitraum"}},
    {20, {"Hausnummer_0", "Hausnummer_1"}},
    {21, {"Kz36", "Kz47", "Kz53", "Kz59", "Kz61", "Kz62", "Kz63", "Kz64", "Kz65", "Kz66", "Kz67", "Kz69", "Kz74",
          "Kz79", "Kz80", "Kz83", "Kz85", "Kz96", "Kz98"}},
    {22, {"Kz39"}},
    {23, {"Kz10_0", "Kz22", "Kz26_0", "Kz29_0", "Kz10_1", "Kz26_1", "Kz29_1"}},
    {24, {"Kz09_1", "Kz09_2"}},
    {25, {"Erstellungsdatum"}},
};

// Walks only the first table of the list and stops at the row whose pfadName is null. The pointers
// lead to the table's own rows, so they stay usable after the vector is gone.
std::vector<const FeldTabellenZeile*> alleFelder() {
    std::vector<const FeldTabellenZeile*> zeilen;
    for (const FeldTabellenZeile* zeile = feldTabellen()[0]; zeile->pfadName != nullptr; ++zeile) {
        zeilen.push_back(zeile);
    }
    return zeilen;
}

TEST(TabellenTest, FormatTableHas26RowsAndItsEndRow) {
    const FormatTabellenZeile* tabelle = formatTabelle();
    int zeilen = 0;
    while (tabelle[zeilen].record != nullptr) ++zeilen;
    // Rows 0 to 25 hold records, the enumeration in row 19 included, so index 26 must be the end
    // row.
    EXPECT_EQ(zeilen, 26);
    EXPECT_EQ(tabelle[26].art, FormatArt::Ende);
}

TEST(TabellenTest, ContainerTableListsParentsBeforeChildren) {
    std::set<std::string> gesehen;
    int anzahl = 0;
    for (const auto* zeile = containerTabelle(); zeile->pfad != nullptr; ++zeile, ++anzahl) {
        const std::string pfad = zeile->pfad;
        // The parent is everything before the last slash: "/A/B" gives "/A", while "/A" gives an
        // empty text and counts as top level. A path without a slash would yield itself and fail
        // the check below.
        const std::string eltern = pfad.substr(0, pfad.rfind('/'));
        if (!eltern.empty()) {
            EXPECT_EQ(gesehen.count(eltern), 1u) << pfad;
        }
        // Added only after the check, so a row cannot pass as its own parent.
        gesehen.insert(pfad);
        EXPECT_EQ(zeile->maxIndex, 1);
        EXPECT_EQ(zeile->maxUsb, -1);
    }
    EXPECT_EQ(anzahl, 9);
}

TEST(TabellenTest, FieldTableHas112RowsNumberedByPosition) {
    const auto felder = alleFelder();
    ASSERT_EQ(felder.size(), 112u);
    std::map<std::uint32_t, int> jeArt;
    std::set<std::string> namen;
    int kennzahlen = 0;
    for (std::size_t i = 0; i < felder.size(); ++i) {
        const FeldTabellenZeile& zeile = *felder[i];
        // The stored number must equal the position, so inserting a row means renumbering all rows
        // after it.
        EXPECT_EQ(zeile.validierung, static_cast<int>(i));
        // insert reports false in second for a name that is already there, which makes a duplicate
        // fail here.
        EXPECT_TRUE(namen.insert(zeile.uniqueName).second) << zeile.uniqueName;
        ++jeArt[static_cast<std::uint32_t>(zeile.formatArt)];
        if (zeile.kennzahlen != nullptr) {
            ++kennzahlen;
            EXPECT_EQ(std::string(zeile.kennzahlen[0].sachbereich), "11");
            // A field with a box number has exactly one: entry 0 is filled and entry 1 ends the
            // list.
            EXPECT_EQ(zeile.kennzahlen[1].kennzahl, nullptr);
        }
        // Only rows 0 to 4 carry the mandatory flag. Other required fields, such as number 49,
        // have the flag at zero and are covered by a rule in the checker's table.
        const bool pflicht = i <= 4;
        EXPECT_EQ(zeile.pflichtFlag != 0, pflicht) << zeile.uniqueName;
        EXPECT_EQ(std::string(zeile.pflichtfeld), pflicht ? "0" : "") << zeile.uniqueName;
    }
    // The six counts add up to the 112 rows: 51 + 46 + 7 + 4 + 3 + 1. A new field changes one of
    // them as well as the total.
    EXPECT_EQ(jeArt[FormatArt::String], 51);
    EXPECT_EQ(jeArt[FormatArt::Zahl], 46);
    EXPECT_EQ(jeArt[FormatArt::Ja], 7);
    EXPECT_EQ(jeArt[FormatArt::Datum], 4);
    EXPECT_EQ(jeArt[FormatArt::Vordefiniert], 3);
    EXPECT_EQ(jeArt[FormatArt::Enumeration], 1);
    EXPECT_EQ(kennzahlen, 56);
}

TEST(TabellenTest, EveryFieldPointsToItsFormatRow) {
    const FormatTabellenZeile* formate = formatTabelle();
    std::map<std::string, int> zeileJeFeld;
    for (const auto& eintrag : felderJeFormatzeile) {
        // Turns the listing around, from row to names into name to row. A name listed under two
        // rows would keep only the later one, and the size check below would then miss an entry.
        for (const std::string& feld : eintrag.second) zeileJeFeld[feld] = eintrag.first;
    }
    ASSERT_EQ(zeileJeFeld.size(), 112u);
    for (const FeldTabellenZeile* zeile : alleFelder()) {
        auto erwartet = zeileJeFeld.find(zeile->uniqueName);
        ASSERT_NE(erwartet, zeileJeFeld.end()) << zeile->uniqueName;
        // Compares addresses, not contents: the field must point to the very record that its
        // format row holds, and an equal copy elsewhere would fail.
        EXPECT_EQ(zeile->formatSatz, formate[erwartet->second].record) << zeile->uniqueName;
        EXPECT_EQ(static_cast<std::uint32_t>(zeile->formatArt), formate[erwartet->second].art)
            << zeile->uniqueName;
    }
}

TEST(TabellenTest, ZeitraumListsAreFilledOnceInOrder) {
    const auto& record = zeitraumFormat();
    ASSERT_EQ(record.werte.size(), 16u);
    ASSERT_EQ(record.oberflaechenwerte.size(), 16u);
    EXPECT_EQ(record.werte.front(), "01");
    EXPECT_EQ(record.werte[11], "12");
    // The values jump here from "12" to "41": twelve months, then four quarters up to "44", which
    // makes 16 entries.
    EXPECT_EQ(record.werte[12], "41");
    EXPECT_EQ(record.werte.back(), "44");
    EXPECT_EQ(record.oberflaechenwerte[2], "M\xE4rz");
    EXPECT_EQ(record.oberflaechenwerte.back(), "IV. Kalendervierteljahr");
    // Asking for the format table must not append to the lists again; a second filling would give
    // 32 entries instead of 16.
    formatTabelle();
    EXPECT_EQ(zeitraumFormat().werte.size(), 16u);
}

TEST(TabellenTest, TextsAreIso885915Bytes) {
    const FeldTabellenZeile& kz21 = *alleFelder()[54];
    // Umlauts and the section sign are one byte each, written as hex escapes. Such an escape takes
    // in every hex digit that follows it, so it must be followed by another character, as the
    // blank does after \xDF.
    EXPECT_EQ(std::string(kz21.druckText),
              "Nicht steuerbare sonstige Leistungen gem\xE4\xDF \xA7 18b Satz 1 Nummer 2 UStG");
    const FeldTabellenZeile& kz95 = *alleFelder()[99];
    // The two blanks before the bracket belong to the text.
    EXPECT_EQ(std::string(kz95.druckText), "zu anderen Steuers\xE4tzen  (Bemessungsgrundlage)");
    EXPECT_EQ(std::string(formatZeile13.fehlertext),
              "Die Eingaben im Feld '$Feld$' entsprechen nicht den Vorgaben. ");
    // Unlike row 13, this text has no trailing blank. Row 13 serves Kz09_0, row 24 serves Kz09_1
    // and Kz09_2.
    EXPECT_EQ(std::string(formatZeile24.fehlertext),
              "Die Eingaben im Feld '$Feld$' entsprechen nicht den Vorgaben.");
}

}  // namespace
}  // namespace kivo_ustva_2014
