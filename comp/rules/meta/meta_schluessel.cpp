/*
 * Turns six null-terminated tables of key texts into the sets that say which keys each meta class
 * allows. Each accessor builds its set on the first call through ausTabelle and
 * registerSchluessel, then returns the same object. A static object at namespace scope calls all
 * six accessors during start-up, so later callers only read finished sets.
 */
#include "rules/meta/meta_schluessel.h"

namespace palvexrules_21_0 {

namespace {

// The closing nullptr is the only end mark; without it registerSchluessel would read past the
// array. The texts are literals, not the KEY_ constants of the header, so a renamed key has to be
// changed in both places.
const char* const containerTabelle[] = {
    "Name", "PfadName", "ContainerListe", "RegelListe", "FelderListe", "MaxIndex", "MaxUSB",
    "USBIndexFeld", nullptr};

// Eleven keys. ReferenzierteFeldIdentifier is left out because MetaRegel computes that answer and
// stores no value for it.
const char* const regelTabelle[] = {
    "Container", "Name", "PfadName", "Vordruck", "Fehlercode", "Fehlertext", "Regelart",
    "RefVordrucke", "RefFelder", "RefIdentifier", "Fehlerfeld", nullptr};

// Key texts are case-sensitive: this table has MaxUsb, the container table MaxUSB, and neither set
// accepts the other's spelling.
const char* const vordruckTabelle[] = {
    "Name", "MaxAnzahl", "MaxUsb", "Regeln", "Felder", "USBIndexFeld", nullptr};

const char* const zuordnungTabelle[] = {
    "Quelleinheit", "Zieleinheit", "BenutzerEntscheidet", "GruppenIDFuerNaechsteFreie", nullptr};

const char* const datenartTabelle[] = {
    "Datenart",
    "LangName",
    "VZ",
    "AppVersion",
    "VZZahl",
    "VZFuerDatumsErgaenzung",
    "Anwendung",
    "Version",
    "ZRVersion",
    "BranchUrsprung",
    "Vordrucke",
    "Dezimaltrenner",
    "Felder",
    "FeldMap",
    "VZbasiert",
    "HostBasiert",
    "MetaContainer",
    "ContainerListe",
    "ApplikationsBedingungen",
    "MetaFeld",
    "MetaRegel",
    "MaxAnzahlUSB",
    "ZRServletname",
    "ZRHostname",
    "Feldnamen_Eindeutig",
    "MitOberflaeche",
    "Teilgenerierung",
    "AdditivPflichtfeld",
    "AdditivPflichtmenge",
    "VordruckPflichtfeld",
    "VordruckPflichtmenge",
    "Pflichtfeld",
    "PflichtFelder",
    "Pflichtmenge",
    "PflichtmengenPruefung",
    "Jahressteuer",
    "UseUsbIndexFelder",
    "UsbIndexFelderNamen",
    "ZuordnungQuellfelder",
    "ZuordnungReferenzierteQuellfelder",
    "QuellDatenarten",
    "ZielDatenart",
    "ZuordnungEinfuelldaten",
    "ZuordnungBenoetigteZielFelder",
    "EinfuelldatenAusVorjahr",
    nullptr};

const char* const feldTabelle[] = {
    "Name",
    "PfadName",
    "Vordruck",
    "MaxZeile",
    "MaxLaenge",
    "MinLaenge",
    "Feldtyp",
    "Muster",
    "Fehlertext",
    "Zeilenumbruch",
    "Vorzeichen",
    "Nachkommastellen",
    "MaxNachkommastellen",
    "Vorkommastellen",
    "NullErlaubt",
    "FuehrendeNullen",
    "Format",
    "KZ",
    "SB",
    "XPathTemplate",
    "WertWahr",
    "WertFalsch",
    "EnumerationWerte",
    "DezimalTrenner",
    "FormatKennzeichen",
    "UniqueName",
    "Sonderdruck",
    "EingefuegtKennzeichen",
    "ErsteSeiteFeld",
    "Pflichtfeld",
    "VordruckPflichtfeld",
    "EnumerationFreitextBezeichnung",
    "VordruckZeilennummer",
    "PfadeUndMaxIndices",
    "EnumerationOberflaechenwerte",
    "DruckText",
    "TeilBekanntArt",
    "InterneNr",
    "Validierung",
    "WertZuordnung",
    nullptr};

// Returns by value so that the accessors can initialise a const static set in one step.
std::set<std::string> ausTabelle(const char* const* tabelle) {
    std::set<std::string> schluessel;
    registerSchluessel(schluessel, tabelle);
    return schluessel;
}

// Builds every set while the library loads, so that no meta object ever
// meets a set under construction.
struct SchluesselBeimLaden {
    SchluesselBeimLaden() {
        erlaubteSchluesselContainer();
        erlaubteSchluesselRegel();
        erlaubteSchluesselVordruck();
        erlaubteSchluesselZuordnung();
        erlaubteSchluesselDatenart();
        erlaubteSchluesselFeld();
    }
};
// The tables hold only addresses of literals and are therefore initialised before any constructor
// runs, so this object can read them safely at start-up, whatever the order of the source files.
const SchluesselBeimLaden schluesselBeimLaden;

}  // namespace

// Adds to what the set already holds and does not clear it; a repeated text has no effect. A null
// table adds nothing, and the table's null entry stops the loop before it could be turned into a
// string.
void registerSchluessel(std::set<std::string>& schluessel, const char* const* tabelle) {
    for (const char* const* eintrag = tabelle; eintrag != nullptr && *eintrag != nullptr;
         ++eintrag) {
        schluessel.insert(*eintrag);
    }
}

const std::set<std::string>& erlaubteSchluesselContainer() {
    // A local static is built once, even when threads make the first call together, and the
    // returned reference stays valid until static objects are destroyed at exit.
    static const std::set<std::string> schluessel = ausTabelle(containerTabelle);
    return schluessel;
}

const std::set<std::string>& erlaubteSchluesselRegel() {
    static const std::set<std::string> schluessel = ausTabelle(regelTabelle);
    return schluessel;
}

const std::set<std::string>& erlaubteSchluesselVordruck() {
    static const std::set<std::string> schluessel = ausTabelle(vordruckTabelle);
    return schluessel;
}

const std::set<std::string>& erlaubteSchluesselZuordnung() {
    static const std::set<std::string> schluessel = ausTabelle(zuordnungTabelle);
    return schluessel;
}

const std::set<std::string>& erlaubteSchluesselDatenart() {
    static const std::set<std::string> schluessel = ausTabelle(datenartTabelle);
    return schluessel;
}

const std::set<std::string>& erlaubteSchluesselFeld() {
    static const std::set<std::string> schluessel = ausTabelle(feldTabelle);
    return schluessel;
}

}  // namespace palvexrules_21_0
