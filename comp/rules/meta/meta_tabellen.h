#ifndef KIVO_RULES_META_META_TABELLEN_H
#define KIVO_RULES_META_META_TABELLEN_H

// Layouts of the constant tables that generated form code hands to the meta
// model. Every table ends with a row whose leading pointer column is null.

namespace palvexrules_21_0 {

// Identity of one data kind and year.
struct DatenartDeskriptor {
    const char* datenart;
    const char* langName;
    int vz;                       // assessment year; 0 for none
    int vzFuerDatumsErgaenzung;
    const char* appVersion;       // empty or null: not stored
    const char* anwendung;
    const char* version;
    const char* branchUrsprung;
    const char* zrVersion;
    bool hostBasiert;
    bool vzBasiert;
    char dezimaltrenner;
    int maxAnzahlUsb;             // -1 for none
    const char* zrServletname;
    const char* zrHostname;
    bool feldnamenEindeutig;
    bool teilgenerierung;
    bool mitOberflaeche;
    bool jahressteuer;
};

// One container (XML element that groups others); parents precede children.
struct ContainerZeile {
    const char* pfad;             // null ends the table
    int maxIndex;                 // 0: no limit stored
    int maxUsb;                   // -1: no limit stored
    const char* usbIndexFeld;     // unique name of the sub-area index field, or empty
};

// One box number of a field: (first, second) key with box and area text.
struct KennzahlEintrag {
    unsigned int ersteNummer;
    unsigned int zweiteNummer;
    const char* kennzahl;         // null ends the list
    const char* sachbereich;      // null ends the list
};

// One field of the form (16 columns).
struct FeldTabellenZeile {
    int validierung;                    // running number, equals the row position
    const char* uniqueName;
    const char* pfadName;               // null ends the table
    unsigned int maxZeile;
    int pflichtFlag;                    // low byte read as flag
    const char* pflichtfeld;            // comma-separated unsigned numbers
    const char* vordruckPflichtfeld;    // comma-separated unsigned numbers
    int formatKennzeichen;              // one character; NUL or blank for none
    int formatArt;                      // kind code of the format record
    const void* formatSatz;             // the format record, identified by address
    const KennzahlEintrag* kennzahlen;  // null for none
    const char* sonderdruck;
    const char* eingefuegtKennzeichen;
    int ersteSeiteFeld;                 // low byte read as flag
    const char* vordruckZeilennummer;
    const char* druckText;
};

// A group of fields a rule refers to: running numbers ending with a negative one.
struct RegelFeldGruppe {
    const char* gruppe;                 // null ends the list
    const int* feldNummern;
};

// A field occurrence a rule refers to.
struct RegelIdentifier {
    int feldNummer;                     // -1 ends the list
    const char* indizes;                // comma-separated index numbers
    int usb;
};

// One plausibility rule described as data (9 columns).
struct RegelTabellenZeile {
    const char* name;
    const char* pfad;                   // null ends the table
    const void* ungenutzt;
    const char* fehlercode;
    const char* fehlertext;
    const char* regelart;
    const RegelFeldGruppe* feldGruppen;
    const RegelIdentifier* identifier;
    const char* fehlerfeld;
};

}  // namespace palvexrules_21_0

#endif
