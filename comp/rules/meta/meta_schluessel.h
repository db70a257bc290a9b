/*
 * Declares the key texts and the accessors for the allowed-key sets of the meta classes. Code that
 * stores or reads a value names it by a KEY_ constant, and the set of the class decides whether
 * that text is accepted. The sets are built from separate tables in the source file, so a new
 * constant alone does not make a key valid; its text must also be added to the matching table. The
 * constants sit in one namespace for each class because names such as KEY_Name occur in several.
 */
#ifndef KIVO_RULES_META_META_SCHLUESSEL_H
#define KIVO_RULES_META_META_SCHLUESSEL_H

// Key names of the six meta classes and their allowed-key sets. Each class
// has constants of its own even where another class uses the same text; keys
// are always compared by text.

#include <set>
#include <string>

namespace palvexrules_21_0 {

// Fills the set from a null-terminated table of C strings, in table order.
void registerSchluessel(std::set<std::string>& schluessel, const char* const* tabelle);

// The allowed-key set of each meta class; library-wide, never changed.
const std::set<std::string>& erlaubteSchluesselContainer();
// MetaRegel passes the address of this set to its value store, which works because the set is a
// static object and not a temporary.
const std::set<std::string>& erlaubteSchluesselRegel();
// Keys allowed here may be refused elsewhere: Regeln and Felder belong to this set, while the
// container set has RegelListe and FelderListe.
const std::set<std::string>& erlaubteSchluesselVordruck();
// The smallest of the sets, with four keys, none of which occurs in another set.
const std::set<std::string>& erlaubteSchluesselZuordnung();
// Query keys can be outside this set, as MetaFeldEindeutig is, so a missing text does not prove
// that the data kind has no use for it.
const std::set<std::string>& erlaubteSchluesselDatenart();
// Shares texts such as Name, PfadName and Vordruck with the rule set, but a key added to one does
// not appear in the other.
const std::set<std::string>& erlaubteSchluesselFeld();

namespace container_schluessel {
// As inline variables these strings exist once in the program, however many sources include the
// header. A source that opens two of these namespaces with using directives makes a plain KEY_Name
// ambiguous; meta_regel.cpp opens only regel_schluessel and qualifies the data kind's key.
inline const std::string KEY_Name = "Name";
inline const std::string KEY_PfadName = "PfadName";
inline const std::string KEY_ContainerListe = "ContainerListe";
inline const std::string KEY_RegelListe = "RegelListe";
inline const std::string KEY_FelderListe = "FelderListe";
inline const std::string KEY_MaxIndex = "MaxIndex";
// Written with a capital USB, unlike MaxUsb of the form page; the two texts are different keys.
inline const std::string KEY_MaxUSB = "MaxUSB";
inline const std::string KEY_USBIndexFeld = "USBIndexFeld";
}  // namespace container_schluessel

namespace regel_schluessel {
// Allowed for a rule, though the MetaRegel constructor stores nothing under it; the same holds for
// RefVordrucke and RefIdentifier.
inline const std::string KEY_Container = "Container";
inline const std::string KEY_Name = "Name";
inline const std::string KEY_PfadName = "PfadName";
// Held as a const IMetaVordruck*, and a reader has to cast to exactly that type.
inline const std::string KEY_Vordruck = "Vordruck";
inline const std::string KEY_Fehlercode = "Fehlercode";
inline const std::string KEY_Fehlertext = "Fehlertext";
inline const std::string KEY_Regelart = "Regelart";
inline const std::string KEY_RefVordrucke = "RefVordrucke";
// Holds a ReferenzierteFelder map or an empty any. In the empty case getReferenzierteFelder throws
// bad_any_cast, so code that cannot rule this out should read the key with getWert and test for
// empty.
inline const std::string KEY_RefFelder = "RefFelder";
// Stays empty even for a rule that has identifiers; they are reached through the parameterised
// query below.
inline const std::string KEY_RefIdentifier = "RefIdentifier";
// Holds a const IMetaFeld*, which is a null pointer when the rule was built without a data kind.
// The any itself is then not empty, so test the pointer and not empty().
inline const std::string KEY_Fehlerfeld = "Fehlerfeld";
// A parameterised query of the rule, in no key table.
inline const std::string KEY_ReferenzierteFeldIdentifier = "ReferenzierteFeldIdentifier";
}  // namespace regel_schluessel

namespace vordruck_schluessel {
inline const std::string KEY_Name = "Name";
inline const std::string KEY_MaxAnzahl = "MaxAnzahl";
// The text ends in lower-case "sb"; looking up MaxUSB in the form page's set finds nothing.
inline const std::string KEY_MaxUsb = "MaxUsb";
inline const std::string KEY_Regeln = "Regeln";
inline const std::string KEY_Felder = "Felder";
inline const std::string KEY_USBIndexFeld = "USBIndexFeld";
}  // namespace vordruck_schluessel

namespace zuordnung_schluessel {
// These four constants match zuordnungTabelle entry for entry.
inline const std::string KEY_Quelleinheit = "Quelleinheit";
inline const std::string KEY_Zieleinheit = "Zieleinheit";
inline const std::string KEY_BenutzerEntscheidet = "BenutzerEntscheidet";
inline const std::string KEY_GruppenIDFuerNaechsteFreie = "GruppenIDFuerNaechsteFreie";
}  // namespace zuordnung_schluessel

namespace datenart_schluessel {
// The 45 constants from here to KEY_EinfuelldatenAusVorjahr follow the order of datenartTabelle,
// which makes it easy to compare the two lists after a change.
inline const std::string KEY_Datenart = "Datenart";
inline const std::string KEY_LangName = "LangName";
inline const std::string KEY_VZ = "VZ";
inline const std::string KEY_AppVersion = "AppVersion";
inline const std::string KEY_VZZahl = "VZZahl";
inline const std::string KEY_VZFuerDatumsErgaenzung = "VZFuerDatumsErgaenzung";
inline const std::string KEY_Anwendung = "Anwendung";
inline const std::string KEY_Version = "Version";
inline const std::string KEY_ZRVersion = "ZRVersion";
inline const std::string KEY_BranchUrsprung = "BranchUrsprung";
inline const std::string KEY_Vordrucke = "Vordrucke";
// Lower-case t here, but DezimalTrenner with a capital T among the field keys, so the constants of
// the two namespaces cannot replace each other.
inline const std::string KEY_Dezimaltrenner = "Dezimaltrenner";
inline const std::string KEY_Felder = "Felder";
inline const std::string KEY_FeldMap = "FeldMap";
inline const std::string KEY_VZbasiert = "VZbasiert";
inline const std::string KEY_HostBasiert = "HostBasiert";
inline const std::string KEY_MetaContainer = "MetaContainer";
inline const std::string KEY_ContainerListe = "ContainerListe";
inline const std::string KEY_ApplikationsBedingungen = "ApplikationsBedingungen";
// Asked through getWertParams with the field name as the one parameter; MetaRegel uses it to find
// its error field and expects a const IMetaFeld* back.
inline const std::string KEY_MetaFeld = "MetaFeld";
inline const std::string KEY_MetaRegel = "MetaRegel";
inline const std::string KEY_MaxAnzahlUSB = "MaxAnzahlUSB";
inline const std::string KEY_ZRServletname = "ZRServletname";
inline const std::string KEY_ZRHostname = "ZRHostname";
// The underscore is part of the key text as well as of the constant's name.
inline const std::string KEY_Feldnamen_Eindeutig = "Feldnamen_Eindeutig";
inline const std::string KEY_MitOberflaeche = "MitOberflaeche";
inline const std::string KEY_Teilgenerierung = "Teilgenerierung";
inline const std::string KEY_AdditivPflichtfeld = "AdditivPflichtfeld";
inline const std::string KEY_AdditivPflichtmenge = "AdditivPflichtmenge";
inline const std::string KEY_VordruckPflichtfeld = "VordruckPflichtfeld";
inline const std::string KEY_VordruckPflichtmenge = "VordruckPflichtmenge";
inline const std::string KEY_Pflichtfeld = "Pflichtfeld";
// A key of its own beside Pflichtfeld; they differ in the ending and in the capital F.
inline const std::string KEY_PflichtFelder = "PflichtFelder";
inline const std::string KEY_Pflichtmenge = "Pflichtmenge";
inline const std::string KEY_PflichtmengenPruefung = "PflichtmengenPruefung";
inline const std::string KEY_Jahressteuer = "Jahressteuer";
inline const std::string KEY_UseUsbIndexFelder = "UseUsbIndexFelder";
inline const std::string KEY_UsbIndexFelderNamen = "UsbIndexFelderNamen";
inline const std::string KEY_ZuordnungQuellfelder = "ZuordnungQuellfelder";
inline const std::string KEY_ZuordnungReferenzierteQuellfelder = "ZuordnungReferenzierteQuellfelder";
inline const std::string KEY_QuellDatenarten = "QuellDatenarten";
inline const std::string KEY_ZielDatenart = "ZielDatenart";
inline const std::string KEY_ZuordnungEinfuelldaten = "ZuordnungEinfuelldaten";
inline const std::string KEY_ZuordnungBenoetigteZielFelder = "ZuordnungBenoetigteZielFelder";
inline const std::string KEY_EinfuelldatenAusVorjahr = "EinfuelldatenAusVorjahr";
// A query key of the data kind, in no key table.
inline const std::string KEY_MetaFeldEindeutig = "MetaFeldEindeutig";
}  // namespace datenart_schluessel

namespace feld_schluessel {
// The constants from here to KEY_WertZuordnung follow the order of feldTabelle.
inline const std::string KEY_Name = "Name";
inline const std::string KEY_PfadName = "PfadName";
inline const std::string KEY_Vordruck = "Vordruck";
inline const std::string KEY_MaxZeile = "MaxZeile";
inline const std::string KEY_MaxLaenge = "MaxLaenge";
inline const std::string KEY_MinLaenge = "MinLaenge";
inline const std::string KEY_Feldtyp = "Feldtyp";
inline const std::string KEY_Muster = "Muster";
// Same text as the rule's key, but a separate string object in a separate namespace.
inline const std::string KEY_Fehlertext = "Fehlertext";
inline const std::string KEY_Zeilenumbruch = "Zeilenumbruch";
inline const std::string KEY_Vorzeichen = "Vorzeichen";
inline const std::string KEY_Nachkommastellen = "Nachkommastellen";
inline const std::string KEY_MaxNachkommastellen = "MaxNachkommastellen";
inline const std::string KEY_Vorkommastellen = "Vorkommastellen";
inline const std::string KEY_NullErlaubt = "NullErlaubt";
inline const std::string KEY_FuehrendeNullen = "FuehrendeNullen";
inline const std::string KEY_Format = "Format";
inline const std::string KEY_KZ = "KZ";
inline const std::string KEY_SB = "SB";
inline const std::string KEY_XPathTemplate = "XPathTemplate";
inline const std::string KEY_WertWahr = "WertWahr";
inline const std::string KEY_WertFalsch = "WertFalsch";
inline const std::string KEY_EnumerationWerte = "EnumerationWerte";
// See the data kind's Dezimaltrenner: the capital T makes this a different text.
inline const std::string KEY_DezimalTrenner = "DezimalTrenner";
inline const std::string KEY_FormatKennzeichen = "FormatKennzeichen";
inline const std::string KEY_UniqueName = "UniqueName";
inline const std::string KEY_Sonderdruck = "Sonderdruck";
inline const std::string KEY_EingefuegtKennzeichen = "EingefuegtKennzeichen";
inline const std::string KEY_ErsteSeiteFeld = "ErsteSeiteFeld";
// This text and VordruckPflichtfeld are also data kind keys, so which value is meant depends on
// the object that is asked.
inline const std::string KEY_Pflichtfeld = "Pflichtfeld";
inline const std::string KEY_VordruckPflichtfeld = "VordruckPflichtfeld";
inline const std::string KEY_EnumerationFreitextBezeichnung = "EnumerationFreitextBezeichnung";
inline const std::string KEY_VordruckZeilennummer = "VordruckZeilennummer";
inline const std::string KEY_PfadeUndMaxIndices = "PfadeUndMaxIndices";
inline const std::string KEY_EnumerationOberflaechenwerte = "EnumerationOberflaechenwerte";
inline const std::string KEY_DruckText = "DruckText";
inline const std::string KEY_TeilBekanntArt = "TeilBekanntArt";
inline const std::string KEY_InterneNr = "InterneNr";
inline const std::string KEY_Validierung = "Validierung";
inline const std::string KEY_WertZuordnung = "WertZuordnung";
inline const std::string KEY_WertTransformation = "WertTransformation";
// A format attribute outside the field's key set.
inline const std::string KEY_Zusatzpruefung = "Zusatzpruefung";
}  // namespace feld_schluessel

}  // namespace palvexrules_21_0

#endif
