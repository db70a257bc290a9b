/*
 * Answers queries about one form field from several sources: its own key/value store, the format
 * definition, the Datenart and values computed on demand. getWert picks the source by key;
 * getWertParams handles the queries that take parameters and passes the other keys on to getWert.
 * Computed answers are kept in members, because getWert returns references. The path limits are
 * entered after construction through setzePfadeUndMaxIndices, and until then their key reads as
 * empty.
 */
#include "rules/meta/meta_feld.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "rules/engine/feld_schluessel.h"
#include "rules/engine/string_helpers.h"
#include "rules/formats/iface/darstellungs_information.h"
#include "rules/formats/iface/format_definition.h"
#include "rules/meta/iface/meta_container.h"
#include "rules/meta/iface/meta_datenart_vz_app.h"
#include "rules/meta/meta_data_validierung_intern.h"
#include "rules/meta/meta_datenart_vz_app.h"
#include "rules/meta/meta_schluessel.h"
#include "rules/meta/text_laengen.h"

namespace palvexrules_21_0 {

using namespace feld_schluessel;

namespace {

// Keys that getWert takes from the format definition and never from the field's own store. A value
// stored under one of these names would not be seen through getWert.
const char* const formatAttribute[] = {
    "MinLaenge",
    "MaxLaenge",
    "Feldtyp",
    "Muster",
    "Fehlertext",
    "Zeilenumbruch",
    "Nachkommastellen",
    "MaxNachkommastellen",
    "Vorzeichen",
    "Vorkommastellen",
    "NullErlaubt",
    "FuehrendeNullen",
    "Format",
    "Zusatzpruefung",
    "WertWahr",
    "WertFalsch",
    "EnumerationWerte",
    "EnumerationFreitextBezeichnung",
    "EnumerationOberflaechenwerte",
    "TeilBekanntArt",
};

const char* const hoechstensEinParameter =
    "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein";

const std::string& leererText() {
    static const std::string leer;
    return leer;
}

const boost::any& leererWert() {
    static const boost::any leer;
    return leer;
}

// The pointer form of any_cast gives null instead of throwing, so a missing definition, an unset
// type and a type of another kind all yield an empty text, which matches none of the type checks.
std::string feldtypVon(const IFormatDefinition* definition) {
    if (definition == nullptr) return std::string();
    const std::string* typ = boost::any_cast<std::string>(&definition->getAttribut(KEY_Feldtyp));
    return typ != nullptr ? *typ : std::string();
}

// A text shorter than the prefix is no match: "J" does not begin with "Ja".
bool beginntMit(const std::string& text, const std::string& anfang) {
    return text.compare(0, anfang.size(), anfang) == 0;
}

bool enthaelt(const std::vector<unsigned long>& liste, unsigned long nummer) {
    return std::find(liste.begin(), liste.end(), nummer) != liste.end();
}

}  // namespace

MetaFeld::MetaFeld(const IMetaDatenartVZApp* datenart_, const IFormatDefinition* formatDefinition_,
                   std::string name, std::string pfad, const IMetaVordruck* vordruck, long maxZeile,
                   boost::any kz, boost::any sb, boost::any xpathTemplate, boost::any formatKennzeichen,
                   std::string uniqueName, std::string sonderdruck, std::string eingefuegtKennzeichen,
                   bool ersteSeiteFeld, std::vector<unsigned long> pflichtfeld,
                   std::vector<unsigned long> vordruckPflichtfeld, std::string vordruckZeilennummer,
                   std::string druckText, int validierung)
    : datenart(datenart_), formatDefinition(formatDefinition_), werte(&erlaubteSchluesselFeld()) {
    // Pairs a key with its value, so that the list below can be walked by index together with the
    // resolved keys.
    struct Eintrag {
        const std::string& schluessel;
        boost::any wert;
    };
    // Readers must cast to the exact types stored here: MaxZeile is a long, Validierung an int,
    // Vordruck a pointer to const IMetaVordruck. The order must be the same in every call, because
    // schluesselImSatz, filled by the first field, is matched to this list by position.
    Eintrag eintraege[] = {
        {KEY_Name, std::move(name)},
        {KEY_PfadName, std::move(pfad)},
        {KEY_Vordruck, vordruck},
        {KEY_KZ, std::move(kz)},
        {KEY_SB, std::move(sb)},
        {KEY_XPathTemplate, std::move(xpathTemplate)},
        {KEY_FormatKennzeichen, std::move(formatKennzeichen)},
        {KEY_MaxZeile, maxZeile},
        {KEY_UniqueName, std::move(uniqueName)},
        {KEY_EingefuegtKennzeichen, std::move(eingefuegtKennzeichen)},
        {KEY_Sonderdruck, std::move(sonderdruck)},
        {KEY_ErsteSeiteFeld, ersteSeiteFeld},
        {KEY_Pflichtfeld, std::move(pflichtfeld)},
        {KEY_VordruckPflichtfeld, std::move(vordruckPflichtfeld)},
        {KEY_VordruckZeilennummer, std::move(vordruckZeilennummer)},
        {KEY_DruckText, std::move(druckText)},
        {KEY_Validierung, validierung},
    };
    // Every field sets these keys of the one field key set, so they are
    // looked up once for all fields.
    static const std::vector<const std::string*> schluesselImSatz = [&] {
        std::vector<const std::string*> imSatz;
        for (const Eintrag& eintrag : eintraege) imSatz.push_back(werte.schluesselImSatz(eintrag.schluessel));
        return imSatz;
    }();
    // Each value is moved into the store, so eintraege is used up afterwards.
    for (std::size_t i = 0; i < schluesselImSatz.size(); ++i) {
        werte.setWert(schluesselImSatz[i], std::move(eintraege[i].wert));
    }
}

const std::set<std::string>& MetaFeld::getErlaubteSchluessel() const {
    return werte.getErlaubteSchluessel();
}

// The reference points into the store and lives as long as the field, provided the name is not set
// again.
const std::string& MetaFeld::getName() const {
    return boost::any_cast<const std::string&>(werte.getWert(KEY_Name));
}

bool MetaFeld::istFormatAttribut(const std::string& schluessel) {
    // Every value query passes here, so the names are looked up, not compared in turn.
    static const std::unordered_set<std::string> attribute(std::begin(formatAttribute),
                                                            std::end(formatAttribute));
    return attribute.count(schluessel) != 0;
}

// The special cases come before the store, since the key set also allows keys whose answer lies
// elsewhere. A key that no case takes reaches the store, which throws if the field class does not
// allow it.
const boost::any& MetaFeld::getWert(const std::string& schluessel) const {
    // The Datenart spells this key with a small t, so it is translated here and not just passed
    // on.
    if (schluessel == KEY_DezimalTrenner) {
        if (datenart == nullptr) return leererWert();
        return datenart->getWert(datenart_schluessel::KEY_Dezimaltrenner);
    }
    if (schluessel == KEY_Name) {
        return werte.getWert(KEY_Name);
    }
    // The store holds a list of numbers under these keys, but the answer is a bool: whether the
    // field is mandatory without further details. getWertParams must not send these two keys back
    // here, or the calls would never end.
    if (schluessel == KEY_Pflichtfeld || schluessel == KEY_VordruckPflichtfeld) {
        const EinmalErmittelterWert& antwort =
            schluessel == KEY_Pflichtfeld ? pflichtfeldAntwort : vordruckPflichtfeldAntwort;
        return antwort.holen([&] { return getWertParams(schluessel, {}); });
    }
    if (istFormatAttribut(schluessel)) {
        if (formatDefinition == nullptr) return leererWert();
        // The two lengths can depend on the field type and go through laengeAusFormat; the other
        // attributes come from the format as they are.
        if (schluessel != KEY_MinLaenge && schluessel != KEY_MaxLaenge) {
            return formatDefinition->getAttribut(schluessel);
        }
        return laengeAusFormat(schluessel);
    }
    return werte.getWert(schluessel);
}

// Expects a format definition: getWert has already answered the case without one.
const boost::any& MetaFeld::laengeAusFormat(const std::string& schluessel) const {
    const bool minimum = schluessel == KEY_MinLaenge;
    const std::string typ = feldtypVon(formatDefinition);
    // A field has one type, so the two kinds of length share their answers.
    const EinmalErmittelterWert& antwort = minimum ? minLaengeAntwort : maxLaengeAntwort;
    if (typ == "Enumeration") {
        // The list is read through getWert under another key, so this does not re-enter the answer
        // being determined.
        return antwort.holen([&] {
            const auto& liste =
                boost::any_cast<const std::vector<std::string>&>(getWert(KEY_EnumerationWerte));
            if (liste.empty()) {
                // No value, no length: answered like an attribute the format does not know.
                return boost::any();
            }
            // Starting from the first value lets one loop serve both cases: for "1", "10" and
            // "100" the minimum is 1 and the maximum 3. Sizes count bytes, and the answer is
            // stored as an int.
            std::size_t laenge = liste.front().size();
            for (const std::string& wert : liste) {
                laenge = minimum ? std::min(laenge, wert.size()) : std::max(laenge, wert.size());
            }
            return boost::any(static_cast<int>(laenge));
        });
    }
    int gemeldet = 0;
    // For a String, gemeldet is used only if gemeldeteTextLaenge returns true; otherwise the
    // format's own attribute below is the answer, as for the remaining types.
    if (typ == "String" && gemeldeteTextLaenge(*formatDefinition, minimum, gemeldet)) {
        return antwort.holen([&] { return boost::any(gemeldet); });
    }
    return formatDefinition->getAttribut(schluessel);
}

// A value that is not a KennzahlMap and a pair of numbers missing from the map both give the empty
// text, so callers need not check first. A text that is found is returned by reference into the
// store.
const std::string& MetaFeld::kennzahlText(const std::string& schluessel, unsigned long erste,
                                          unsigned long zweite) const {
    const KennzahlMap* texte = boost::any_cast<KennzahlMap>(&werte.getWert(schluessel));
    if (texte == nullptr) return leererText();
    auto it = texte->find(std::make_pair(erste, zweite));
    return it == texte->end() ? leererText() : it->second;
}

const std::string& MetaFeld::getKZ(unsigned long erste, unsigned long zweite) const {
    return kennzahlText(KEY_KZ, erste, zweite);
}

const std::string& MetaFeld::getSB(unsigned long erste, unsigned long zweite) const {
    return kennzahlText(KEY_SB, erste, zweite);
}

// Returns by value, unlike getWert, because some answers depend on the parameters and cannot be
// kept in the field.
boost::any MetaFeld::getWertParams(const std::string& schluessel,
                                   const std::vector<boost::any>& parameter) const {
    if (schluessel == KEY_WertZuordnung) {
        // The cast needs a std::string exactly: a boost::any made from a character literal is
        // refused as well. Parameters after the first are ignored.
        if (parameter.empty() || boost::any_cast<std::string>(&parameter[0]) == nullptr) {
            throw std::runtime_error(
                "Falscher Datentyp fuer Parameter (erwartet: std::string als Feldwert).");
        }
        return eigeneDatenart().getWertZuordnung(pfadName(),
                                                 boost::any_cast<std::string>(parameter[0]));
    }
    if (schluessel == KEY_Validierung) return validierung(parameter);
    if (schluessel == KEY_WertTransformation) return wertTransformation(parameter);
    if (schluessel == KEY_MaxLaenge || schluessel == KEY_MinLaenge) {
        // The count is checked for every field type, although the parameter itself is read only
        // for types beginning with "Datum" or "Ja". For other types, or without a parameter, the
        // length comes from getWert.
        if (parameter.size() > 1) throw std::runtime_error(hoechstensEinParameter);
        const std::string typ = feldtypVon(formatDefinition);
        if (parameter.size() == 1 && (beginntMit(typ, "Datum") || beginntMit(typ, "Ja"))) {
            const auto* darstellung = boost::any_cast<DarstellungsInformation>(&parameter[0]);
            if (darstellung == nullptr) {
                throw std::runtime_error(
                    "Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
            }
            return getAnzeigeLaenge(*darstellung, schluessel);
        }
    }
    // The two mandatory-field keys must go to pflichtAbfrage, as getWert would call back into this
    // method for them.
    if (schluessel != KEY_Pflichtfeld && schluessel != KEY_VordruckPflichtfeld) {
        return getWert(schluessel);
    }
    return pflichtAbfrage(schluessel, parameter);
}

// Tells whether the field is mandatory. A 0 in the list means always; other entries are compared
// with the second number of the FeldSchluessel. With the list {3, 5}, a second number of 5 gives
// true, 4 gives false, and a query without a parameter gives false.
bool MetaFeld::pflichtAbfrage(const std::string& schluessel,
                              const std::vector<boost::any>& parameter) const {
    if (parameter.size() > 1) throw std::runtime_error(hoechstensEinParameter);
    const auto& liste = boost::any_cast<const std::vector<unsigned long>&>(werte.getWert(schluessel));
    // Comes before the parameter is looked at, so a list with a 0 answers true whatever the
    // parameter holds.
    if (enthaelt(liste, 0)) return true;
    if (parameter.empty()) return false;
    const FeldSchluessel* feld = boost::any_cast<FeldSchluessel>(&parameter[0]);
    if (feld == nullptr) {
        throw std::runtime_error("Falscher Datentyp fuer Parameter (erwartet: FeldSchluessel).");
    }
    return enthaelt(liste, feld->getZweiteNummer());
}

std::string MetaFeld::getXPath(unsigned long laufendeNummer, unsigned long zeile) const {
    // Both numbers count from 1. In the message, \xFC is the ü in Latin-1; the escape ends there
    // because the following s is no hex digit.
    if (laufendeNummer == 0 || zeile == 0) {
        throw std::runtime_error(
            "MetaFeld::getXPath(): laufende Nummer und Zeilenangabe m\xFCssen ungleich 0 sein");
    }
    // The constructor takes the template as a boost::any, so a field whose template is not a
    // std::string makes this cast throw.
    const std::string& vorlage = boost::any_cast<const std::string&>(getWert(KEY_XPathTemplate));
    // A template "/a[$#LfdNr$]/b[$#Zeile$]" with the numbers 2 and 3 becomes "/a[2]/b[3]".
    std::string pfad = replaceAll(vorlage, "$#LfdNr$", std::to_string(laufendeNummer));
    return replaceAll(pfad, "$#Zeile$", std::to_string(zeile));
}

// Lists the limits from the outermost level inwards, with the field itself last. For "/A/B/c" it
// asks for the containers "/A" and "/A/B", then adds the full path with MaxZeile. How a container
// is found is left to the caller's function, which may return null.
template <class FindeContainer>
PfadeUndMaxIndices MetaFeld::ebenenMitMaxIndex(FindeContainer findeContainer) const {
    const std::string& pfad = boost::any_cast<const std::string&>(werte.getWert(KEY_PfadName));
    PfadeUndMaxIndices ebenen;
    // At most one level a "/" and the field's own.
    ebenen.reserve(static_cast<std::size_t>(std::count(pfad.begin(), pfad.end(), '/')) + 1);
    // The search starts at position 1, so a leading slash does not produce an empty prefix.
    for (std::size_t stelle = pfad.find('/', 1); stelle != std::string::npos;
         stelle = pfad.find('/', stelle + 1)) {
        std::string praefix = pfad.substr(0, stelle);
        const IMetaContainer* container = findeContainer(praefix);
        // A prefix that names no container has no limit of its own, like a
        // container without "MaxIndex".
        if (container == nullptr) continue;
        const boost::any& maxIndex = container->getWert(container_schluessel::KEY_MaxIndex);
        if (maxIndex.empty()) continue;
        // The prefix is moved only after the lookup has used it. MaxIndex must hold a long, or the
        // cast throws.
        ebenen.emplace_back(std::move(praefix), boost::any_cast<long>(maxIndex));
    }
    ebenen.emplace_back(pfad, boost::any_cast<long>(werte.getWert(KEY_MaxZeile)));
    return ebenen;
}

// Works through the interface alone: the container comes back inside a boost::any and must be
// stored there as exactly const IMetaContainer*.
PfadeUndMaxIndices MetaFeld::berechnePfadeUndMaxIndices(const IMetaDatenartVZApp& art) const {
    return ebenenMitMaxIndex([&art](const std::string& praefix) {
        return boost::any_cast<const IMetaContainer*>(
            art.getWertParams(datenart_schluessel::KEY_MetaContainer, {praefix}));
    });
}

const FeldEckdaten& MetaFeld::getEckdaten(const MetaDataValidierungIntern& sicht) const {
    // Concurrent first callers wait until one of them has the result. If ermittleEckdaten throws,
    // the flag stays unset and the next call tries again. After a success, sicht is no longer
    // used, so the result of the first view stands.
    std::call_once(eckdatenErmittelt, [&]() { eckdaten = sicht.ermittleEckdaten(*this); });
    return eckdaten;
}

// Writes to the store without a lock, so it must be finished before other threads query the field.
// A repeated call replaces the earlier list.
void MetaFeld::setzePfadeUndMaxIndices(const IMetaDatenartVZApp& art) {
    werte.setWert(KEY_PfadeUndMaxIndices, berechnePfadeUndMaxIndices(art));
}

// Chosen when the concrete class is known at the call: it asks for the container directly and
// spares wrapping each prefix and pointer in a boost::any. The levels are built by the same
// template.
void MetaFeld::setzePfadeUndMaxIndices(const MetaDatenartVZApp& art) {
    werte.setWert(KEY_PfadeUndMaxIndices, ebenenMitMaxIndex([&art](const std::string& praefix) {
                      return art.getMetaContainerUeberPfad(praefix);
                  }));
}

}  // namespace palvexrules_21_0
