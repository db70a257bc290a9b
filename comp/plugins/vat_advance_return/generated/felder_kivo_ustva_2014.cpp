// The field table of the 2014 return: one row per field, in the order of
// the form's sections. Columns: number, unique name, XML path, highest row,
// mandatory flag, mandatory and page-mandatory numbers, format mark, format
// kind, format record, box numbers, special-print mark, inserted mark,
// first-page flag, print line, print text.

#include "plugins/vat_advance_return/generated/tabellen_kivo_ustva_2014.h"

namespace kivo_ustva_2014 {

using palvexrules_21_0::FeldTabellenZeile;
using palvexrules_21_0::KennzahlEintrag;

namespace {

// Box numbers: one entry each, key pair (1, 1), Sachbereich "11".
const KennzahlEintrag kennzahlKz09_0[] = {{1, 1, "9", "11"}, {0, 0, nullptr, nullptr}};
// The entry of zeros and nulls ends the list and must stay last. Box 10 also occurs in the
// Sondervorauszahlung, so this list serves row 53 of the Voranmeldung only. That row carries the
// inserted mark "S", which its counterpart, row 108, does not.
const KennzahlEintrag kennzahlKz10_0[] = {{1, 1, "10", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz21[] = {{1, 1, "21", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz22[] = {{1, 1, "22", "11"}, {0, 0, nullptr, nullptr}};
// For the Voranmeldung, row 56. Its text speaks of the "Voranmeldungszeitraum", that of row 109 of
// the Sondervorauszahlung of the year, so the two rows cannot share one text although the box
// number is the same.
const KennzahlEintrag kennzahlKz26_0[] = {{1, 1, "26", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz29_0[] = {{1, 1, "29", "11"}, {0, 0, nullptr, nullptr}};
// Base amount of a pair whose tax is box 36. Base amounts refer to formatZeile15 and taxes to
// formatZeile21, so the two halves must not swap their format records.
const KennzahlEintrag kennzahlKz35[] = {{1, 1, "35", "11"}, {0, 0, nullptr, nullptr}};
// Tax for the base amount in box 35, printed one line below it, on 11 after 10. Its text is word
// for word that of box 98, so only number, name or path tells the two apart.
const KennzahlEintrag kennzahlKz36[] = {{1, 1, "36", "11"}, {0, 0, nullptr, nullptr}};
// Row 60 is the only one that uses formatZeile22, so a change to that record touches this box
// alone within the table.
const KennzahlEintrag kennzahlKz39[] = {{1, 1, "39", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz41[] = {{1, 1, "41", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz42[] = {{1, 1, "42", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz43[] = {{1, 1, "43", "11"}, {0, 0, nullptr, nullptr}};
// Differs from box 41 in the customer: here new vehicles go to buyers without a USt-IdNr., there
// the buyer has one. Both rows use formatZeile15.
const KennzahlEintrag kennzahlKz44[] = {{1, 1, "44", "11"}, {0, 0, nullptr, nullptr}};
// Row 65 holds an amount without a tax partner, so there is one print line, 26, and no
// formatZeile21 row belonging to it.
const KennzahlEintrag kennzahlKz45[] = {{1, 1, "45", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz46[] = {{1, 1, "46", "11"}, {0, 0, nullptr, nullptr}};
// Tax for box 46. The texts of the two rows are equal up to the last bracket, "(Steuer)" against
// "(Bemessungsgrundlage)", so an edit to one needs the same edit in the other.
const KennzahlEintrag kennzahlKz47[] = {{1, 1, "47", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz48[] = {{1, 1, "48", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz49[] = {{1, 1, "49", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz52[] = {{1, 1, "52", "11"}, {0, 0, nullptr, nullptr}};
// Tax for box 52, on the line after it, 30. It uses formatZeile21, as the tax halves of the other
// pairs do.
const KennzahlEintrag kennzahlKz53[] = {{1, 1, "53", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz59[] = {{1, 1, "59", "11"}, {0, 0, nullptr, nullptr}};
// A base amount without a tax row of its own: by its text the recipient of the supply owes the
// tax, so row 73 is not half of a pair.
const KennzahlEintrag kennzahlKz60[] = {{1, 1, "60", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz61[] = {{1, 1, "61", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz62[] = {{1, 1, "62", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz63[] = {{1, 1, "63", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz64[] = {{1, 1, "64", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz65[] = {{1, 1, "65", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz66[] = {{1, 1, "66", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz67[] = {{1, 1, "67", "11"}, {0, 0, nullptr, nullptr}};
// Like box 60, a base amount whose tax the recipient owes, so there is no tax row for it. It is
// printed one line before box 60, on 23.
const KennzahlEintrag kennzahlKz68[] = {{1, 1, "68", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz69[] = {{1, 1, "69", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz73[] = {{1, 1, "73", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz74[] = {{1, 1, "74", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz76[] = {{1, 1, "76", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz77[] = {{1, 1, "77", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz78[] = {{1, 1, "78", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz79[] = {{1, 1, "79", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz80[] = {{1, 1, "80", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz81[] = {{1, 1, "81", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz83[] = {{1, 1, "83", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz84[] = {{1, 1, "84", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz85[] = {{1, 1, "85", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz86[] = {{1, 1, "86", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz89[] = {{1, 1, "89", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz91[] = {{1, 1, "91", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz93[] = {{1, 1, "93", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz94[] = {{1, 1, "94", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz95[] = {{1, 1, "95", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz96[] = {{1, 1, "96", "11"}, {0, 0, nullptr, nullptr}};
// Tax for box 95 and the last row of the Voranmeldung, 101. From row 102 on the table describes
// the two other kinds of return, where box numbers start again.
const KennzahlEintrag kennzahlKz98[] = {{1, 1, "98", "11"}, {0, 0, nullptr, nullptr}};
// Box 9 of the Dauerfristverlaengerung, row 104. The XML element is "Kz09" while the box text is
// "9" without the zero, so the one cannot be compared directly with the other.
const KennzahlEintrag kennzahlKz09_2[] = {{1, 1, "9", "11"}, {0, 0, nullptr, nullptr}};
// Box 9 of the Sondervorauszahlung, row 107. The suffixes only make the names unique and do not
// count along the table: Kz09_2 in row 104 comes before Kz09_1. Both use formatZeile24, Kz09_0 in
// the Voranmeldung formatZeile13.
const KennzahlEintrag kennzahlKz09_1[] = {{1, 1, "9", "11"}, {0, 0, nullptr, nullptr}};
// Box 10 of the Sondervorauszahlung, row 108. The text is that of row 53, but the print line is 22
// and the inserted mark is empty.
const KennzahlEintrag kennzahlKz10_1[] = {{1, 1, "10", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz26_1[] = {{1, 1, "26", "11"}, {0, 0, nullptr, nullptr}};
const KennzahlEintrag kennzahlKz29_1[] = {{1, 1, "29", "11"}, {0, 0, nullptr, nullptr}};
// Row 111 is the only user of formatZeile14. Its text fixes the years 2013 and 2014 and the share
// of 1/11, by which a sum of 11000 means a Sondervorauszahlung of 1000; another year needs another
// text.
const KennzahlEintrag kennzahlKz38[] = {{1, 1, "38", "11"}, {0, 0, nullptr, nullptr}};

}  // namespace

// Built on the first call, when row 50 also fetches its format through zeitraumFormat(). Each
// row's number equals its position, so an inserted row shifts all numbers after it. Rows without a
// box have a null list instead of an empty one, so that column must be tested before it is read.
// The last row has number 0 like the first, which means the end is recognised by the null name or
// path and not by the number. Only rows 0 to 4 are marked mandatory.
const FeldTabellenZeile* const* feldTabellen() {
    static const FeldTabellenZeile felder[] = {
        {0, "Erstellungsdatum", "/Anmeldungssteuern/Erstellungsdatum", 1, 1, "0", "0", ' ', 2, &formatZeile25, nullptr, "", "", 0, "", ""},
        {1, "Name_2", "/Anmeldungssteuern/DatenLieferant/Name", 1, 1, "0", "0", ' ', 1, &formatZeile09, nullptr, "", "", 0, "", ""},
        {2, "Strasse", "/Anmeldungssteuern/DatenLieferant/Strasse", 1, 1, "0", "0", ' ', 1, &formatZeile08, nullptr, "", "", 0, "", ""},
        {3, "PLZ_2", "/Anmeldungssteuern/DatenLieferant/PLZ", 1, 1, "0", "0", ' ', 1, &formatZeile07, nullptr, "", "", 0, "", ""},
        {4, "Ort_2", "/Anmeldungssteuern/DatenLieferant/Ort", 1, 1, "0", "0", ' ', 1, &formatZeile08, nullptr, "", "", 0, "", ""},
        {5, "Telefon_1", "/Anmeldungssteuern/DatenLieferant/Telefon", 1, 0, "", "", ' ', 1, &formatZeile06, nullptr, "", "", 0, "", ""},
        {6, "Email_0", "/Anmeldungssteuern/DatenLieferant/Email", 1, 0, "", "", ' ', 1, &formatZeile05, nullptr, "", "", 0, "", ""},
        {7, "Bezeichnung_1", "/Anmeldungssteuern/Steuerfall/Berater/Bezeichnung", 1, 0, "", "", ' ', 1, &formatZeile04, nullptr, "", "", 0, "", ""},
        {8, "Name_1", "/Anmeldungssteuern/Steuerfall/Berater/Name", 1, 0, "", "", ' ', 1, &formatZeile03, nullptr, "", "", 0, "", ""},
        {9, "Vorname_2", "/Anmeldungssteuern/Steuerfall/Berater/Vorname", 1, 0, "", "", ' ', 1, &formatZeile08, nullptr, "", "", 0, "", ""},
        {10, "Namensvorsatz_0", "/Anmeldungssteuern/Steuerfall/Berater/Namensvorsatz", 1, 0, "", "", ' ', 1, &formatZeile06, nullptr, "", "", 0, "", ""},
        {11, "Namenszusatz_0", "/Anmeldungssteuern/Steuerfall/Berater/Namenszusatz", 1, 0, "", "", ' ', 1, &formatZeile06, nullptr, "", "", 0, "", ""},
        {12, "Str_1", "/Anmeldungssteuern/Steuerfall/Berater/Str", 1, 0, "", "", ' ', 1, &formatZeile02, nullptr, "", "", 0, "", ""},
        {13, "Hausnummer_0", "/Anmeldungssteuern/Steuerfall/Berater/Hausnummer", 1, 0, "", "", ' ', 1, &formatZeile20, nullptr, "", "", 0, "", ""},
        {14, "HNrZusatz_0", "/Anmeldungssteuern/Steuerfall/Berater/HNrZusatz", 1, 0, "", "", ' ', 1, &formatZeile01, nullptr, "", "", 0, "", ""},
        {15, "AnschriftenZusatz_0", "/Anmeldungssteuern/Steuerfall/Berater/AnschriftenZusatz", 1, 0, "", "", ' ', 1, &formatZeile00, nullptr, "", "", 0, "", ""},
        {16, "Ort_0", "/Anmeldungssteuern/Steuerfall/Berater/Ort", 1, 0, "", "", ' ', 1, &formatZeile10, nullptr, "", "", 0, "", ""},
        {17, "PLZ_0", "/Anmeldungssteuern/Steuerfall/Berater/PLZ", 1, 0, "", "", ' ', 1, &formatZeile17, nullptr, "", "", 0, "", ""},
        {18, "AuslandsPLZ_0", "/Anmeldungssteuern/Steuerfall/Berater/AuslandsPLZ", 1, 0, "", "", ' ', 1, &formatZeile11, nullptr, "", "", 0, "", ""},
        {19, "Land_0", "/Anmeldungssteuern/Steuerfall/Berater/Land", 1, 0, "", "", ' ', 1, &formatZeile06, nullptr, "", "", 0, "", ""},
        {20, "PostfachOrt_0", "/Anmeldungssteuern/Steuerfall/Berater/PostfachOrt", 1, 0, "", "", ' ', 1, &formatZeile10, nullptr, "", "", 0, "", ""},
        {21, "Postfach_1", "/Anmeldungssteuern/Steuerfall/Berater/Postfach", 1, 0, "", "", ' ', 1, &formatZeile12, nullptr, "", "", 0, "", ""},
        {22, "PostfachPLZ_0", "/Anmeldungssteuern/Steuerfall/Berater/PostfachPLZ", 1, 0, "", "", ' ', 1, &formatZeile17, nullptr, "", "", 0, "", ""},
        {23, "GKPLZ_1", "/Anmeldungssteuern/Steuerfall/Berater/GKPLZ", 1, 0, "", "", ' ', 1, &formatZeile17, nullptr, "", "", 0, "", ""},
        {24, "Telefon_0", "/Anmeldungssteuern/Steuerfall/Berater/Telefon", 1, 0, "", "", ' ', 1, &formatZeile06, nullptr, "", "", 0, "", ""},
        {25, "Email_1", "/Anmeldungssteuern/Steuerfall/Berater/Email", 1, 0, "", "", ' ', 1, &formatZeile05, nullptr, "", "", 0, "", ""},
        {26, "Name_3", "/Anmeldungssteuern/Steuerfall/Mandant/Name", 1, 0, "", "", ' ', 1, &formatZeile03, nullptr, "", "", 0, "", ""},
        {27, "Vorname_1", "/Anmeldungssteuern/Steuerfall/Mandant/Vorname", 1, 0, "", "", ' ', 1, &formatZeile08, nullptr, "", "", 0, "", ""},
        {28, "MandantenNr", "/Anmeldungssteuern/Steuerfall/Mandant/MandantenNr", 1, 0, "", "", ' ', 1, &formatZeile03, nullptr, "", "", 0, "", ""},
        {29, "Bearbeiterkennzeichen", "/Anmeldungssteuern/Steuerfall/Mandant/Bearbeiterkennzeichen", 1, 0, "", "", ' ', 1, &formatZeile06, nullptr, "", "", 0, "", ""},
        {30, "Bezeichnung_0", "/Anmeldungssteuern/Steuerfall/Unternehmer/Bezeichnung", 1, 0, "", "", ' ', 1, &formatZeile04, nullptr, "", "", 0, "", ""},
        {31, "Name_0", "/Anmeldungssteuern/Steuerfall/Unternehmer/Name", 1, 0, "", "", ' ', 1, &formatZeile03, nullptr, "", "", 0, "", ""},
        {32, "Vorname_0", "/Anmeldungssteuern/Steuerfall/Unternehmer/Vorname", 1, 0, "", "", ' ', 1, &formatZeile08, nullptr, "", "", 0, "", ""},
        {33, "Namensvorsatz_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/Namensvorsatz", 1, 0, "", "", ' ', 1, &formatZeile06, nullptr, "", "", 0, "", ""},
        {34, "Namenszusatz_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/Namenszusatz", 1, 0, "", "", ' ', 1, &formatZeile06, nullptr, "", "", 0, "", ""},
        {35, "Str_0", "/Anmeldungssteuern/Steuerfall/Unternehmer/Str", 1, 0, "", "", ' ', 1, &formatZeile02, nullptr, "", "", 0, "", ""},
        {36, "Hausnummer_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/Hausnummer", 1, 0, "", "", ' ', 1, &formatZeile20, nullptr, "", "", 0, "", ""},
        {37, "HNrZusatz_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/HNrZusatz", 1, 0, "", "", ' ', 1, &formatZeile01, nullptr, "", "", 0, "", ""},
        {38, "AnschriftenZusatz_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/AnschriftenZusatz", 1, 0, "", "", ' ', 1, &formatZeile00, nullptr, "", "", 0, "", ""},
        {39, "Ort_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/Ort", 1, 0, "", "", ' ', 1, &formatZeile10, nullptr, "", "", 0, "", ""},
        {40, "PLZ_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/PLZ", 1, 0, "", "", ' ', 1, &formatZeile17, nullptr, "", "", 0, "", ""},
        {41, "AuslandsPLZ_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/AuslandsPLZ", 1, 0, "", "", ' ', 1, &formatZeile11, nullptr, "", "", 0, "", ""},
        {42, "Land_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/Land", 1, 0, "", "", ' ', 1, &formatZeile06, nullptr, "", "", 0, "", ""},
        {43, "PostfachOrt_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/PostfachOrt", 1, 0, "", "", ' ', 1, &formatZeile10, nullptr, "", "", 0, "", ""},
        {44, "Postfach_0", "/Anmeldungssteuern/Steuerfall/Unternehmer/Postfach", 1, 0, "", "", ' ', 1, &formatZeile12, nullptr, "", "", 0, "", ""},
        {45, "PostfachPLZ_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/PostfachPLZ", 1, 0, "", "", ' ', 1, &formatZeile17, nullptr, "", "", 0, "", ""},
        {46, "GKPLZ_0", "/Anmeldungssteuern/Steuerfall/Unternehmer/GKPLZ", 1, 0, "", "", ' ', 1, &formatZeile17, nullptr, "", "", 0, "", ""},
        {47, "Telefon_2", "/Anmeldungssteuern/Steuerfall/Unternehmer/Telefon", 1, 0, "", "", ' ', 1, &formatZeile06, nullptr, "", "", 0, "", ""},
        {48, "Email_2", "/Anmeldungssteuern/Steuerfall/Unternehmer/Email", 1, 0, "", "", ' ', 1, &formatZeile05, nullptr, "", "", 0, "", ""},
        {49, "Jahr_0", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Jahr", 1, 0, "", "", ' ', 2, &formatZeile18, nullptr, "", "", 0, "", ""},
        {50, "Zeitraum", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Zeitraum", 1, 0, "", "", ' ', 7, &zeitraumFormat(), nullptr, "", "", 0, "", ""},
        {51, "Steuernummer_0", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Steuernummer", 1, 0, "", "", ' ', 6, &formatZeile16, nullptr, "", "", 0, "", ""},
        {52, "Kz09_0", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz09", 1, 0, "", "", ' ', 1, &formatZeile13, kennzahlKz09_0, "", "", 0, "0", ""},
        {53, "Kz10_0", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz10", 1, 0, "", "", ' ', 4, &formatZeile23, kennzahlKz10_0, "", "S", 0, "14", "Berichtigte Anmeldung"},
        {54, "Kz21", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz21", 1, 0, "", "", ' ', 0, &formatZeile15, kennzahlKz21, "", "", 0, "25", "Nicht steuerbare sonstige Leistungen gem\xE4\xDF \xA7 18b Satz 1 Nummer 2 UStG"},
        {55, "Kz22", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz22", 1, 0, "", "", ' ', 4, &formatZeile23, kennzahlKz22, "", "S", 0, "15", "Belege"},
        {56, "Kz26_0", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz26", 1, 0, "", "", ' ', 4, &formatZeile23, kennzahlKz26_0, "", "", 0, "48", "Die Einzugserm\xE4" "chtigung wird ausnahmsweise (zum Beispiel wegen Verrechnungsw\xFCnschen) f\xFCr diesen Voranmeldungszeitraum widerrufen"},
        {57, "Kz29_0", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz29", 1, 0, "", "", ' ', 4, &formatZeile23, kennzahlKz29_0, "", "", 0, "42", "Verrechnung des Erstattungsbetrages erw\xFCnscht / Erstattungsbetrag ist abgetreten"},
        {58, "Kz35", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz35", 1, 0, "", "", ' ', 0, &formatZeile15, kennzahlKz35, "", "", 0, "10", "zu anderen Steuers\xE4tzen (Bemessungsgrundlage)"},
        {59, "Kz36", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz36", 1, 0, "", "", ' ', 0, &formatZeile21, kennzahlKz36, "", "", 0, "11", "zu anderen Steuers\xE4tzen (Steuer)"},
        {60, "Kz39", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz39", 1, 0, "", "", ' ', 0, &formatZeile22, kennzahlKz39, "", "", 0, "46", "Anrechnung (Abzug) der festgesetzten Sondervorauszahlung f\xFCr Dauerfristverl\xE4ngerung (nur auszuf\xFCllen in der letzten  Voranmeldung des Besteuerungszeitraums, in der Regel Dezember)"},
        {61, "Kz41", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz41", 1, 0, "", "", ' ', 0, &formatZeile15, kennzahlKz41, "", "", 0, "3", "Innergemeinschaftliche Lieferungen  (\xA7 4 Nummer 1 Buchstabe b UStG)  an Abnehmer mit USt-IdNr."},
        {62, "Kz42", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz42", 1, 0, "", "", ' ', 0, &formatZeile15, kennzahlKz42, "", "", 0, "22", "Lieferungen des ersten Abnehmers bei innergemeinschaftlichen Dreiecksgesch\xE4" "ften (\xA7 25b Absatz2 UStG)"},
        {63, "Kz43", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz43", 1, 0, "", "", ' ', 0, &formatZeile15, kennzahlKz43, "", "", 0, "6", "Weitere steuerfreie Ums\xE4tze mit Vorsteuerabzug (zum Beispiel Ausfuhrlieferungen, Ums\xE4tze nach \xA7 4 Nummer 2 bis 7 UStG)"},
        {64, "Kz44", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz44", 1, 0, "", "", ' ', 0, &formatZeile15, kennzahlKz44, "", "", 0, "4", "Innergemeinschaftliche Lieferungen (\xA7 4 Nummer 1 Buchstabe b UStG) neuer Fahrzeuge an Abnehmer ohne USt-IdNr."},
        {65, "Kz45", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz45", 1, 0, "", "", ' ', 0, &formatZeile15, kennzahlKz45, "", "", 0, "26", "\xDC" "brige nicht steuerbare Ums\xE4tze (Leistungsort nicht im Inland)"},
        {66, "Kz46", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz46", 1, 0, "", "", ' ', 0, &formatZeile15, kennzahlKz46, "", "", 0, "27", "Steuerpflichtige sonstige Leistungen eines im \xFC" "brigen Gemeinschaftsgebiet ans\xE4ssigen Unternehmers (\xA7 13b Absatz 1 UStG) (Bemessungsgrundlage)"},
        {67, "Kz47", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz47", 1, 0, "", "", ' ', 0, &formatZeile21, kennzahlKz47, "", "", 0, "28", "Steuerpflichtige sonstige Leistungen eines im \xFC" "brigen Gemeinschaftsgebiet ans\xE4ssigen Unternehmers (\xA7 13b Absatz 1 UStG) (Steuer)"},
        {68, "Kz48", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz48", 1, 0, "", "", ' ', 0, &formatZeile15, kennzahlKz48, "", "", 0, "7", "Ums\xE4tze nach \xA7 4 Nummer 8 bis 28 UStG"},
        {69, "Kz49", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz49", 1, 0, "", "", ' ', 0, &formatZeile15, kennzahlKz49, "", "", 0, "5", "Innergemeinschaftliche Lieferungen  (\xA7 4 Nummer 1 Buchstabe b UStG)  neuer Fahrzeuge au\xDF" "erhalb eines Unternehmens (\xA7 2a UStG)"},
        {70, "Kz52", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz52", 1, 0, "", "", ' ', 0, &formatZeile15, kennzahlKz52, "", "", 0, "29", "Andere Leistungen eines im Ausland ans\xE4ssigen Unternehmers (\xA7 13b Absatz 2 Satz 1 Nummer 1 und 5 Buchstabe a UStG) (Bemessungsgrundlage)"},
        {71, "Kz53", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz53", 1, 0, "", "", ' ', 0, &formatZeile21, kennzahlKz53, "", "", 0, "30", "Andere Leistungen eines im Ausland ans\xE4ssigen Unternehmers (\xA7 13b Absatz 2 Satz 1 Nummer 1 und 5 Buchstabe a UStG) (Steuer)"},
        {72, "Kz59", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz59", 1, 0, "", "", ' ', 0, &formatZeile21, kennzahlKz59, "", "", 0, "44", "Vorsteuerabzug f\xFCr innergemeinschaftliche Lieferungen neuer Fahrzeuge au\xDF" "erhalb eines Unternehmens (\xA7 2a UStG) sowie von Kleinunternehmern im Sinne des \xA7 19 Absatz 1 UStG (\xA7 15 Absatz 4a UStG)"},
        {73, "Kz60", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz60", 1, 0, "", "", ' ', 0, &formatZeile15, kennzahlKz60, "", "", 0, "24", "\xDC" "brige steuerpflichtige Ums\xE4tze, f\xFCr die der Leistungsempf\xE4nger die Steuer nach \xA7 13b Absatz 5 UStG schuldet"},
        {74, "Kz61", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz61", 1, 0, "", "", ' ', 0, &formatZeile21, kennzahlKz61, "", "", 0, "39", "Vorsteuerbetr\xE4ge aus dem innergemeinschaftlichen Erwerb von Gegenst\xE4nden (\xA7 15 Absatz 1 Satz 1 Nummer 3 UStG)"},
        {75, "Kz62", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz62", 1, 0, "", "", ' ', 0, &formatZeile21, kennzahlKz62, "", "", 0, "40", "Entstandene Einfuhrumsatzsteuer (\xA7 15 Absatz 1 Satz 1 Nummer 2 UStG)"},
        {76, "Kz63", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz63", 1, 0, "", "", ' ', 0, &formatZeile21, kennzahlKz63, "", "", 0, "42", "Vorsteuerbetr\xE4ge, die nach allgemeinen Durchschnittss\xE4tzen berechnet sind (\xA7\xA7 23 und  23a UStG)"},
        {77, "Kz64", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz64", 1, 0, "", "", ' ', 0, &formatZeile21, kennzahlKz64, "", "", 0, "43", "Berichtigung des Vorsteuerabzugs (\xA7 15a UStG)"},
        {78, "Kz65", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz65", 1, 0, "", "", ' ', 0, &formatZeile21, kennzahlKz65, "", "", 0, "37", "Steuer infolge Wechsels der Besteuerungsform sowie Nachsteuer auf versteuerte Anzahlungen wegen Steuersatzerh\xF6hung"},
        {79, "Kz66", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz66", 1, 0, "", "", ' ', 0, &formatZeile21, kennzahlKz66, "", "", 0, "38", "Vorsteuerbetr\xE4ge aus Rechnungen von anderen Unternehmern (\xA7 15 Absatz 1 Satz 1 Nummer 1 UStG),  aus Leistungen im Sinne des \xA7 13a Absatz 1 Nummer 6 UStG (\xA7 15 Absatz 1 Satz 1 Nummer 5 UStG) und aus innergemeinschaftlichen Dreiecksgesch\xE4" "ften (\xA7 25b Absatz 5 UStG)"},
        {80, "Kz67", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz67", 1, 0, "", "", ' ', 0, &formatZeile21, kennzahlKz67, "", "", 0, "41", "Vorsteuerbetr\xE4ge aus Leistungen im Sinne des \xA7 13b UStG (\xA7 15 Absatz 1 Satz 1 Nummer 4 UStG)"},
        {81, "Kz68", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz68", 1, 0, "", "", ' ', 0, &formatZeile15, kennzahlKz68, "", "", 0, "23", "Steuerpflichtige Ums\xE4tze, f\xFCr die der Leistungsempf\xE4nger die Steuer nach \xA7 13b Absatz 5 Satz 1 in Verbindung mit Absatz 2 Nummer 10 UStG schuldet"},
        {82, "Kz69", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz69", 1, 0, "", "", ' ', 0, &formatZeile21, kennzahlKz69, "", "", 0, "45", "In Rechnungen unrichtig oder unberechtigt ausgewiesene Steuerbetr\xE4ge (\xA7 14c UStG) sowie Steuerbetr\xE4ge, die nach \xA7 6a Absatz 4 Satz 2, \xA7 17 Absatz 1 Satz 6, \xA7 25b Absatz 2 UStG oder von einem Auslagerer oder Lagerhalter nach \xA7 13a Absatz 1 Nummer 6 UStG geschuldet werden"},
        {83, "Kz73", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz73", 1, 0, "", "", ' ', 0, &formatZeile15, kennzahlKz73, "", "", 0, "31", "Lieferungen sicherungs\xFC" "bereigneter Gegenst\xE4nde und Ums\xE4tze, die unter das GrEStG fallen (\xA7 13b Absatz 1 Satz 1 Nummer 2 und 3 UStG) (Bemessungsgrundlage)"},
        {84, "Kz74", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz74", 1, 0, "", "", ' ', 0, &formatZeile21, kennzahlKz74, "", "", 0, "32", "Lieferungen sicherungs\xFC" "bereigneter Gegenst\xE4nde und Ums\xE4tze, die unter das GrEStG fallen (\xA7 13b Absatz 1 Satz 1 Nummer 2 und 3 UStG) (Steuer)"},
        {85, "Kz76", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz76", 1, 0, "", "", ' ', 0, &formatZeile15, kennzahlKz76, "", "", 0, "13", "Ums\xE4tze, f\xFCr die eine Steuer nach \xA7 24 UStG zu entrichten ist (Bemessungsgrundlage)"},
        {86, "Kz77", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz77", 1, 0, "", "", ' ', 0, &formatZeile15, kennzahlKz77, "", "", 0, "12", "Lieferungen in das \xFC" "brige Gemeinschaftsgebiet an Abnehmer mit USt-IdNr."},
        {87, "Kz78", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz78", 1, 0, "", "", ' ', 0, &formatZeile15, kennzahlKz78, "", "", 0, "33", "Lieferungen von Mobilfunkger\xE4ten, Tablet-Computern, Spielekonsolen und integrierten Schaltkreisen (\xA7 13b Absatz 2 Nummer 10 UStG) (Bemessungsgrundlage)"},
        {88, "Kz79", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz79", 1, 0, "", "", ' ', 0, &formatZeile21, kennzahlKz79, "", "", 0, "34", "Lieferungen von Mobilfunkger\xE4ten, Tablet-Computern, Spielekonsolen und integrierten Schaltkreisen (\xA7 13b Absatz 2 Nummer 10 UStG) (Steuer)"},
        {89, "Kz80", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz80", 1, 0, "", "", ' ', 0, &formatZeile21, kennzahlKz80, "", "", 0, "14", "Ums\xE4tze, f\xFCr die eine Steuer nach \xA7 24 UStG zu entrichten ist (Steuer)"},
        {90, "Kz81", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz81", 1, 0, "", "", ' ', 0, &formatZeile15, kennzahlKz81, "", "", 0, "8", "zum Steuersatz von 19 Prozent"},
        {91, "Kz83", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz83", 1, 0, "", "", ' ', 0, &formatZeile21, kennzahlKz83, "", "", 0, "47", "Verbleibende Umsatzsteuer-Vorauszahlung beziehungsweise verbleibender \xDC" "berschuss"},
        {92, "Kz84", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz84", 1, 0, "", "", ' ', 0, &formatZeile15, kennzahlKz84, "", "", 0, "35", "Andere Leistungen (\xA7 13b Absatz 2 Nummer 4, 5 Buchstabe b und Nummer 6 bis 9 und 11 UStG)  (Bemessungsgrundlage)"},
        {93, "Kz85", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz85", 1, 0, "", "", ' ', 0, &formatZeile21, kennzahlKz85, "", "", 0, "36", "Andere Leistungen (\xA7 13b Absatz 2 Nummer 4, 5 Buchstabe b und Nummer 6 bis 9 und 11 UStG) (Steuer)"},
        {94, "Kz86", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz86", 1, 0, "", "", ' ', 0, &formatZeile15, kennzahlKz86, "", "", 0, "9", "zum Steuersatz von 7 Prozent"},
        {95, "Kz89", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz89", 1, 0, "", "", ' ', 0, &formatZeile15, kennzahlKz89, "", "", 0, "16", "zum Steuersatz von 19 Prozent"},
        {96, "Kz91", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz91", 1, 0, "", "", ' ', 0, &formatZeile15, kennzahlKz91, "", "", 0, "15", "Erwerbe nach \xA7\xA7 4b und 25c UStG"},
        {97, "Kz93", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz93", 1, 0, "", "", ' ', 0, &formatZeile15, kennzahlKz93, "", "", 0, "17", "zum Steuersatz von 7 Prozent"},
        {98, "Kz94", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz94", 1, 0, "", "", ' ', 0, &formatZeile15, kennzahlKz94, "", "", 0, "20", "neuer Fahrzeuge (\xA7 1b Absatz 2 und 3 UStG) von Lieferern ohne USt-IdNr. zum allgemeinen Steuersatz (Bemessungsgrundlage)"},
        {99, "Kz95", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz95", 1, 0, "", "", ' ', 0, &formatZeile15, kennzahlKz95, "", "", 0, "18", "zu anderen Steuers\xE4tzen  (Bemessungsgrundlage)"},
        {100, "Kz96", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz96", 1, 0, "", "", ' ', 0, &formatZeile21, kennzahlKz96, "", "", 0, "21", "neuer Fahrzeuge (\xA7 1b Absatz 2 und 3 UStG) von Lieferern ohne USt-IdNr. zum allgemeinen Steuersatz (Steuer)"},
        {101, "Kz98", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz98", 1, 0, "", "", ' ', 0, &formatZeile21, kennzahlKz98, "", "", 0, "19", "zu anderen Steuers\xE4tzen (Steuer)"},
        {102, "Jahr_1", "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Jahr", 1, 0, "", "", ' ', 2, &formatZeile18, nullptr, "", "", 0, "", ""},
        {103, "Steuernummer_1", "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Steuernummer", 1, 0, "", "", ' ', 6, &formatZeile16, nullptr, "", "", 0, "", ""},
        {104, "Kz09_2", "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Kz09", 1, 0, "", "", ' ', 1, &formatZeile24, kennzahlKz09_2, "", "", 0, "5", ""},
        {105, "Jahr_2", "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Jahr", 1, 0, "", "", ' ', 2, &formatZeile18, nullptr, "", "", 0, "", ""},
        {106, "Steuernummer_2", "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Steuernummer", 1, 0, "", "", ' ', 6, &formatZeile16, nullptr, "", "", 0, "", ""},
        {107, "Kz09_1", "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Kz09", 1, 0, "", "", ' ', 1, &formatZeile24, kennzahlKz09_1, "", "", 0, "5", ""},
        {108, "Kz10_1", "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Kz10", 1, 0, "", "", ' ', 4, &formatZeile23, kennzahlKz10_1, "", "", 0, "22", "Berichtigte Anmeldung"},
        {109, "Kz26_1", "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Kz26", 1, 0, "", "", ' ', 4, &formatZeile23, kennzahlKz26_1, "", "", 0, "31", "Die Einzugserm\xE4" "chtigung wird ausnahmsweise (zum Beispiel wegen Verrechnungsw\xFCnschen) f\xFCr die Sondervorauszahlung dieses Jahres widerrufen"},
        {110, "Kz29_1", "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Kz29", 1, 0, "", "", ' ', 4, &formatZeile23, kennzahlKz29_1, "", "", 0, "29", "Verrechnung des Erstattungsbetrages erw\xFCnscht / Erstattungsbetrag ist abgetreten"},
        {111, "Kz38", "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Kz38", 1, 0, "", "", ' ', 0, &formatZeile14, kennzahlKz38, "", "", 0, "27", "Summe der verbleibenden Umsatzsteuer-Vorauszahlungen zuz\xFCglich der angerechneten Sondervorauszahlung f\xFCr das Kalenderjahr 2013; davon 1/11 = Sondervorauszahlung 2014"},
        {0, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, 9, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr},
    };
    // The outer list is ended by a null pointer, separately from the end row inside the table; a
    // further table would go in front of that null.
    static const FeldTabellenZeile* const liste[] = {felder, nullptr};
    return liste;
}

}  // namespace kivo_ustva_2014
