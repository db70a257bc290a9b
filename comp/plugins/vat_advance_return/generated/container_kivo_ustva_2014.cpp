// Descriptor, container table, rule table and the two empty name lists of
// the 2014 return.

#include "plugins/vat_advance_return/generated/tabellen_kivo_ustva_2014.h"

namespace kivo_ustva_2014 {

using palvexrules_21_0::ContainerZeile;
using palvexrules_21_0::DatenartDeskriptor;
using palvexrules_21_0::RegelTabellenZeile;

// The record is filled by position, so the values must stay in the order of the struct's members;
// the names at the right are only comments. Being static, it remains valid behind the returned
// reference.
const DatenartDeskriptor& deskriptor() {
    static const DatenartDeskriptor beschreibung = {
        "UStVA",                         // Datenart
        "UStVA",                         // LangName
        2014,                            // VZ and VZZahl
        2014,                            // VZFuerDatumsErgaenzung
        "",                              // AppVersion
        "kivo",                          // Anwendung
        "1.2.2.6.1",                     // Version
        "",                              // BranchUrsprung
        "21.1.0_r30698_20141010-1757",   // ZRVersion
        false,                           // HostBasiert
        true,                            // VZbasiert
        '.',                             // Dezimaltrenner
        -1,                              // MaxAnzahlUSB
        "CodegeneratorAktuelleVersion",  // ZRServletname
        "kivo-codegenerator",            // ZRHostname
        false,                           // Feldnamen_Eindeutig
        false,                           // Teilgenerierung
        false,                           // MitOberflaeche
        false,                           // Jahressteuer
    };
    return beschreibung;
}

// Parents stand before their children, and the row with a null path ends the table. A new
// container belongs above that row, since a reader stopping at the null path would miss it.
const ContainerZeile* containerTabelle() {
    static const ContainerZeile tabelle[] = {
        {"/Anmeldungssteuern", 1, -1, ""},
        {"/Anmeldungssteuern/DatenLieferant", 1, -1, ""},
        {"/Anmeldungssteuern/Steuerfall", 1, -1, ""},
        {"/Anmeldungssteuern/Steuerfall/Berater", 1, -1, ""},
        {"/Anmeldungssteuern/Steuerfall/Mandant", 1, -1, ""},
        {"/Anmeldungssteuern/Steuerfall/Unternehmer", 1, -1, ""},
        {"/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung", 1, -1, ""},
        {"/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung", 1, -1, ""},
        {"/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung", 1, -1, ""},
        {nullptr, -1, -1, nullptr},
    };
    return tabelle;
}

// Two levels, each with its own end: the outer list stops at a null pointer, the table inside at a
// row of nulls. A reader thus finds one table with no rules in it.
const RegelTabellenZeile* const* regelTabellen() {
    // The rules of this form are generated operations; as data there are none.
    static const RegelTabellenZeile leereTabelle[] = {
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    };
    static const RegelTabellenZeile* const liste[] = {leereTabelle, nullptr};
    return liste;
}

// Holds nothing but the end mark, so callers can loop over the result without testing it for null
// first.
const char* const* applikationsBedingungen() {
    static const char* const liste[] = {nullptr};
    return liste;
}

// Empty in the same way: the first entry is already the null that ends the list.
const char* const* usbIndexFelderNamen() {
    static const char* const liste[] = {nullptr};
    return liste;
}

}  // namespace kivo_ustva_2014
