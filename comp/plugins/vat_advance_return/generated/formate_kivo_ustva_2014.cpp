// Format records and format table of the 2014 return.

#include "plugins/vat_advance_return/generated/tabellen_kivo_ustva_2014.h"

namespace kivo_ustva_2014 {

using palvexrules_21_0::FormatArt;
using palvexrules_21_0::FormatRecordDatum;
using palvexrules_21_0::FormatRecordEnumeration;
using palvexrules_21_0::FormatRecordJa;
using palvexrules_21_0::FormatRecordString;
using palvexrules_21_0::FormatRecordVordefiniert;
using palvexrules_21_0::FormatRecordZahl;
using palvexrules_21_0::FormatTabellenZeile;

namespace {

// Five digits, or five digits followed by five groups of "*" and up to 85 characters.
const char* const musterKz09 =
    "([0-9]{5})|([0-9]{5}\\*.{0,85}\\*.{0,85}\\*.{0,85}\\*.{0,85}\\*.{0,85})";
// Shared by rows 17 and 20. The field name is not known here, so $Feld$ stays in the text as a
// placeholder; editing the text must leave it spelled exactly so.
const char* const nurZiffern = "Das Feld '$Feld$' darf nur Ziffern enthalten.";

}  // namespace

// Text: MinLaenge, MaxLaenge, reported bounds, Muster, Fehlertext, Zeilenumbruch.
extern const FormatRecordString formatZeile00 = {-1, 40, 1, 40, "", "", false};
// Rows 00 to 12 differ only in their greatest length. That length stands twice, once tested and
// once reported, so a change must touch both numbers or the message would name another limit than
// the one applied.
extern const FormatRecordString formatZeile01 = {-1, 15, 1, 15, "", "", false};
extern const FormatRecordString formatZeile02 = {-1, 33, 1, 33, "", "", false};
extern const FormatRecordString formatZeile03 = {-1, 60, 1, 60, "", "", false};
extern const FormatRecordString formatZeile04 = {-1, 50, 1, 50, "", "", false};
extern const FormatRecordString formatZeile05 = {-1, 70, 1, 70, "", "", false};
extern const FormatRecordString formatZeile06 = {-1, 20, 1, 20, "", "", false};
extern const FormatRecordString formatZeile07 = {-1, 12, 1, 12, "", "", false};
extern const FormatRecordString formatZeile08 = {-1, 30, 1, 30, "", "", false};
// The only row with a limit of 45: a text of 45 characters fits, one of 46 is refused.
extern const FormatRecordString formatZeile09 = {-1, 45, 1, 45, "", "", false};
extern const FormatRecordString formatZeile10 = {-1, 34, 1, 34, "", "", false};
extern const FormatRecordString formatZeile11 = {-1, 13, 1, 13, "", "", false};
extern const FormatRecordString formatZeile12 = {-1, 10, 1, 10, "", "", false};
// The monthly return's text keeps its trailing blank; row 24 has none.
extern const FormatRecordString formatZeile13 = {
    5, 95, 5, 95, musterKz09, "Die Eingaben im Feld '$Feld$' entsprechen nicht den Vorgaben. ", false};
// The pattern sets no upper limit for the digits; the limit of five comes from MaxLaenge alone.
// "12345" fits, "123456" is too long and "12a" breaks the pattern.
extern const FormatRecordString formatZeile17 = {-1, 5, 1, 5, "[0-9]+", nurZiffern, false};
extern const FormatRecordString formatZeile20 = {-1, 9, 1, 9, "\\d+", nurZiffern, false};
// Same lengths and pattern as row 13. Merging the two rows would change one of the messages by its
// trailing blank. The pattern alone would let through 5 + 5 * 86 = 435 characters, so the length
// limit of 95 is what bounds the whole entry.
extern const FormatRecordString formatZeile24 = {
    5, 95, 5, 95, musterKz09, "Die Eingaben im Feld '$Feld$' entsprechen nicht den Vorgaben.", false};

// Money amounts: Vorzeichen, NullErlaubt, FuehrendeNullen, Vorkomma-, Nachkomma-,
// MaxNachkommastellen, tested and reported minimum, tested and reported
// maximum, money flag, MinWert, MaxWert.
extern const FormatRecordZahl formatZeile14 = {false, true, false, 13, 0, 0, -1, 1, 13, 13, true, "", ""};
// The sign takes one position of its own: 13 digits plus the minus give the maximum of 14, against
// 13 in the unsigned row 14.
extern const FormatRecordZahl formatZeile15 = {true, true, false, 13, 0, 0, -1, 1, 14, 14, true, "", ""};
// The maximum counts every character: sign 1, digits 11, separator 1, decimals 2, together 15. The
// reported minimum of 4 is the length of "0,00".
extern const FormatRecordZahl formatZeile21 = {true, true, false, 11, 2, 2, -1, 4, 15, 15, true, "", ""};
// Row 21 without the sign, hence 14 instead of 15. A change to the digits before or after the
// separator must be carried into both maxima.
extern const FormatRecordZahl formatZeile22 = {false, true, false, 11, 2, 2, -1, 4, 14, 14, true, "", ""};

// Dates: Format, years before 1900 refused, TeilBekanntArt "Bekannt".
extern const FormatRecordDatum formatZeile18 = {"yyyy", true, 0};
// A full day, where row 18 holds the year alone. 15 March 2014 is "20140315" here and "2014"
// there.
extern const FormatRecordDatum formatZeile25 = {"yyyyMMdd", true, 0};

// "1" is the one value listed for a yes field.
extern const FormatRecordJa formatZeile23 = {"1"};

// Both lengths are 13, so the number has a fixed size. No pattern stands here, because the check
// of the number itself needs definition data handed in by the caller.
extern const FormatRecordVordefiniert formatZeile16 = {13, 13, "Steuernummer"};

namespace {

// Pairs the stored code with the text shown for it, so that the two cannot drift apart when an
// entry is added.
struct ZeitraumWert {
    const char* wert;
    const char* oberflaechenwert;
};

// The order here becomes the order of both lists in the format record. Codes between "12" and "41"
// are left out and so are not valid entries. Umlauts are written as single-byte escapes; a hex
// escape swallows all hex digits after it, so a letter from a to f directly behind one would need
// a split literal.
const ZeitraumWert zeitraumWerte[] = {
    {"01", "Januar"},
    {"02", "Februar"},
    {"03", "M\xE4rz"},
    {"04", "April"},
    {"05", "Mai"},
    {"06", "Juni"},
    {"07", "Juli"},
    {"08", "August"},
    {"09", "September"},
    {"10", "Oktober"},
    {"11", "November"},
    {"12", "Dezember"},
    {"41", "I. Kalendervierteljahr"},
    {"42", "II. Kalendervierteljahr"},
    {"43", "III. Kalendervierteljahr"},
    {"44", "IV. Kalendervierteljahr"},
};

// Fills the lists while the library loads, before any format definition exists.
struct ZeitraumBeimLaden {
    // The returned reference is dropped; the call matters only because it runs the one-time set-up
    // inside zeitraumFormat.
    ZeitraumBeimLaden() { zeitraumFormat(); }
};
// The array above consists of constants and needs no run-time construction, so it is ready when
// this object is built.
const ZeitraumBeimLaden zeitraumBeimLaden;

}  // namespace

// Returns a changeable reference to one shared record. A change made through it is seen by every
// later caller and through row 19 of the format table.
FormatRecordEnumeration& zeitraumFormat() {
    // The lambda is called on the spot and its result initialises the static, so the lists are
    // filled once. Filling them in the function body instead would append the sixteen entries
    // again on each call.
    static FormatRecordEnumeration record = [] {
        FormatRecordEnumeration neu;
        neu.fehlertext =
            "Die im Feld '$Feld$' get\xE4tigte Eingabe ist ung\xFCltig. G\xFCltige Eingaben sind: "
            "01, 02, 03...12 bei monatlicher Abgabe, 41, 42, 43, 44 bei viertelj\xE4hrlicher Abgabe.";
        // Both lists grow in step, so equal positions belong together: position 2 holds "03" in
        // one and the name of March in the other.
        for (const ZeitraumWert& eintrag : zeitraumWerte) {
            neu.werte.push_back(eintrag.wert);
            neu.oberflaechenwerte.push_back(eintrag.oberflaechenwert);
        }
        return neu;
    }();
    return record;
}

// The position in the table is the row number, so a new row belongs before the end marker and not
// between existing ones. The tag must match the type of the record pointed to. No count is
// returned, so a reader has to stop at FormatArt::Ende, whose pointer is null.
const FormatTabellenZeile* formatTabelle() {
    // Static, because the caller receives a bare pointer that must outlive the call. Row 19 takes
    // the address of the record behind zeitraumFormat(), which stays the same for the whole run.
    static const FormatTabellenZeile tabelle[] = {
        {FormatArt::String, &formatZeile00},
        {FormatArt::String, &formatZeile01},
        {FormatArt::String, &formatZeile02},
        {FormatArt::String, &formatZeile03},
        {FormatArt::String, &formatZeile04},
        {FormatArt::String, &formatZeile05},
        {FormatArt::String, &formatZeile06},
        {FormatArt::String, &formatZeile07},
        {FormatArt::String, &formatZeile08},
        {FormatArt::String, &formatZeile09},
        {FormatArt::String, &formatZeile10},
        {FormatArt::String, &formatZeile11},
        {FormatArt::String, &formatZeile12},
        {FormatArt::String, &formatZeile13},
        {FormatArt::Zahl, &formatZeile14},
        {FormatArt::Zahl, &formatZeile15},
        {FormatArt::Vordefiniert, &formatZeile16},
        {FormatArt::String, &formatZeile17},
        {FormatArt::Datum, &formatZeile18},
        {FormatArt::Enumeration, &zeitraumFormat()},
        {FormatArt::String, &formatZeile20},
        {FormatArt::Zahl, &formatZeile21},
        {FormatArt::Zahl, &formatZeile22},
        {FormatArt::Ja, &formatZeile23},
        {FormatArt::String, &formatZeile24},
        {FormatArt::Datum, &formatZeile25},
        {FormatArt::Ende, nullptr},
    };
    return tabelle;
}

}  // namespace kivo_ustva_2014
