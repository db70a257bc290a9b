#pragma once
// Layouts of the generated format table and of its format records, one
// record layout per format kind. Texts are zero-terminated ISO-8859-15
// strings; an empty text means "not given". A record's address identifies
// its format definition, so several fields may share one record.

#include <cstdint>
#include <string>
#include <vector>

namespace palvexrules_21_0 {

// Format kinds of the format table; a kind above 8 ends the table.
struct FormatArt {
    static constexpr std::uint32_t Zahl = 0;
    static constexpr std::uint32_t String = 1;
    static constexpr std::uint32_t Datum = 2;
    static constexpr std::uint32_t DatumBereich = 3;
    static constexpr std::uint32_t Ja = 4;
    static constexpr std::uint32_t JaNein = 5;
    static constexpr std::uint32_t Vordefiniert = 6;
    static constexpr std::uint32_t Enumeration = 7;
    static constexpr std::uint32_t NichtAbgeschlosseneEnumeration = 8;
    static constexpr std::uint32_t Ende = 9;
};

// One row of the format table. The table ends at the first row whose record
// is null (the generated table closes with {FormatArt::Ende, nullptr}).
struct FormatTabellenZeile {
    std::uint32_t art;
    const void* record;
};

// Kind 0: numbers and money amounts.
struct FormatRecordZahl {
    bool vorzeichen;               // a minus sign is allowed
    bool nullErlaubt;              // the value zero is allowed
    bool fuehrendeNullen;          // leading zeros are allowed
    std::int32_t vorkommastellen;  // -1: no limit
    std::int32_t nachkommastellen; // exact decimals; 0 none, -1 not fixed
    std::int32_t maxNachkommastellen;  // -1: not given
    std::int32_t minLaenge;        // tested; -1: no minimum
    std::int32_t minLaengeGemeldet;    // answered for "MinLaenge"
    std::int32_t maxLaenge;        // tested; -1: no maximum
    std::int32_t maxLaengeGemeldet;    // answered for "MaxLaenge"
    bool geldBetrag;               // false: a plain number
    const char* minWert;
    const char* maxWert;
};

// Kind 1: free text.
struct FormatRecordString {
    std::int32_t minLaenge;        // -1: no minimum
    std::int32_t maxLaenge;
    std::int32_t minLaengeEffektiv;
    std::int32_t maxLaengeEffektiv;
    const char* muster;            // whole-value pattern, "" for none
    const char* fehlertext;        // message when the pattern fails; may hold "$Feld$"
    bool zeilenumbruch;            // line breaks allowed
};

// Kind 2: a date.
struct FormatRecordDatum {
    const char* format;            // date pattern such as "yyyyMMdd"
    bool wertePruefen;             // years before 1900 are errors
    std::int32_t teilBekanntArt;   // 0 to 3
};

// Kind 3: a date range.
struct FormatRecordDatumBereich {
    const char* format;            // pattern of each of the two dates
    bool wertePruefen;             // all value checks of the range
    const char* trenner;           // text between start and end date
};

// Kind 4: yes.
struct FormatRecordJa {
    const char* wertWahr;
};

// Kind 5: yes/no.
struct FormatRecordJaNein {
    const char* wertWahr;
    const char* wertFalsch;
};

// Kind 6: a predefined type checked by its verifier.
struct FormatRecordVordefiniert {
    std::int32_t minLaenge;
    std::int32_t maxLaenge;
    const char* typName;           // such as "Steuernummer"
};

// Kind 7: closed enumeration. Writable: the generated code fills the lists
// when the library loads, before the format definitions are built.
struct FormatRecordEnumeration {
    const char* fehlertext;
    std::vector<std::string> werte;             // stored values
    std::vector<std::string> oberflaechenwerte; // display values, same order
};

// Kind 8, open enumeration, has variable length: the record is an array of
// texts - the label of the free-text choice, the maximum length as decimal
// text, then one text per value, ended by a null pointer.
using FormatRecordOffeneEnumeration = const char* const*;

}  // namespace palvexrules_21_0
