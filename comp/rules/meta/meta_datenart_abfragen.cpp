// Key queries and lookups of the data-kind meta object.

#include <stdexcept>

#include "rules/engine/exceptions.h"
#include "rules/meta/iface/meta_container.h"
#include "rules/meta/iface/meta_regel.h"
#include "rules/meta/iface/meta_vordruck.h"
#include "rules/meta/meta_container.h"
#include "rules/meta/meta_datenart_vz_app.h"
#include "rules/meta/meta_feld.h"
#include "rules/meta/meta_regel.h"
#include "rules/meta/meta_schluessel.h"
#include "rules/meta/uebertragungs_register.h"
#include "rules/meta/meta_data_validierung_intern.h"
#include "rules/meta/meta_vordruck.h"

namespace palvexrules_21_0 {

using namespace datenart_schluessel;

namespace {

// Raised by getWert for keys that mean nothing without a parameter. The umlauts are written as
// single Latin-1 bytes, so the message is not UTF-8 text.
[[noreturn]] void parameterFehlt(const std::string& kennung) {
    throw std::runtime_error("F\xFCr den Schl\xFCssel '" + kennung +
                             "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
}

// The one text parameter of a lookup; refuses a wrong count or type.
const std::string& einTextParameter(const std::vector<boost::any>& parameter,
                                    const std::string& erwartet) {
    // The count is checked first because the next line reads element 0, which an empty vector does
    // not have.
    if (parameter.size() != 1) throw std::runtime_error("Anzahl der Parameter muss 1 sein");
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
    // exact: an any built from a string literal holds a char pointer and is refused below.
    const std::string* wert = boost::any_cast<std::string>(&parameter[0]);
    if (wert == nullptr) {
        throw std::runtime_error("Falscher Datentyp fuer Parameter (erwartet: std::string als " +
                                 erwartet + ").");
    }
    // The reference points into the caller's parameter vector and is valid only as long as that
    // vector is.
    return *wert;
}

// Turns an empty any, or one of another type, into the empty text. The static string keeps the
// returned reference valid after the call.
const std::string& textWert(const boost::any& wert) {
    static const std::string leer;
    const std::string* gelesen = boost::any_cast<std::string>(&wert);
    return gelesen != nullptr ? *gelesen : leer;
}

}  // namespace

// Holds the set that bildeErlaubteSchluessel cuts down to suit a source, a target or a plain data
// kind at the end of construction.
const std::set<std::string>& MetaDatenartVZApp::getErlaubteSchluessel() const {
    return erlaubteSchluessel;
}

const std::string& MetaDatenartVZApp::getName() const { return name; }

// The pointers are not owned by this vector but by vordruckBesitz; their order is that of the
// top-level rows in the container table.
const std::vector<MetaVordruck*>& MetaDatenartVZApp::getVordrucke() const { return vordrucke; }

const IMetaFeld* MetaDatenartVZApp::getMetaFeld(const std::string& uniqueName) const {
    return feldUeberName(uniqueName);
}

// Null means that the name is unknown. Where several table rows share a unique name, the map holds
// the field read last.
const MetaFeld* MetaDatenartVZApp::feldUeberName(const std::string& uniqueName) const {
    auto it = felderNachName.find(uniqueName);
    return it == felderNachName.end() ? nullptr : it->second;
}

const IMetaFeld* MetaDatenartVZApp::getMetaFeldZurAbfrage(const std::string& abfrage,
                                                          const std::string& name) const {
    return findeMetaFeld(abfrage, name);
}

const MetaFeld* MetaDatenartVZApp::findeMetaFeld(const std::string& abfrage, const std::string& name) const {
    // pfadNachFeldname is filled only when feldnamenEindeutig is set, and it keeps the first path
    // read for a name. Without an entry the lookup falls back to the name map, which keeps the
    // last field.
    if (abfrage == KEY_MetaFeldEindeutig) {
        auto pfad = pfadNachFeldname.find(name);
        if (pfad != pfadNachFeldname.end()) return feldUeberPfad(pfad->second);
        return feldUeberName(name);
    }
    // A leading slash marks a path; other text, the empty one included, is looked up as a unique
    // name.
    if (!name.empty() && name[0] == '/') return feldUeberPfad(name);
    return feldUeberName(name);
}

const IMetaRegel* MetaDatenartVZApp::getMetaRegel(const std::string& regelName) const {
    auto it = regelnNachName.find(regelName);
    return it == regelnNachName.end() ? nullptr : it->second;
}

const IMetaFeld* MetaDatenartVZApp::getMetaFeldUeberPfad(const std::string& pfad) const {
    return feldUeberPfad(pfad);
}

// Hands out a plain pointer to a field this object owns, so the result must not outlive the meta
// object or be deleted.
const MetaFeld* MetaDatenartVZApp::feldUeberPfad(const std::string& pfad) const {
    auto it = felderNachPfad.find(pfad);
    return it == felderNachPfad.end() ? nullptr : it->second.get();
}

const IMetaRegel* MetaDatenartVZApp::getMetaRegelUeberPfad(const std::string& pfad) const {
    auto it = regelnNachPfad.find(pfad);
    return it == regelnNachPfad.end() ? nullptr : it->second.get();
}

const IMetaContainer* MetaDatenartVZApp::getMetaContainerUeberPfad(const std::string& pfad) const {
    auto it = containerNachPfad.find(pfad);
    return it == containerNachPfad.end() ? nullptr : it->second.get();
}

// Linear search that returns the first form with this name, or null. ordneEin relies on the null
// to report a row that lies on no form.
MetaVordruck* MetaDatenartVZApp::getVordruckUeberName(const std::string& vordruckName) const {
    for (MetaVordruck* vordruck : vordrucke) {
        if (vordruck->getName() == vordruckName) return vordruck;
    }
    return nullptr;
}

const std::string& MetaDatenartVZApp::getVordrucknameFuer(const IIdentifier& identifier) const {
    const std::string& feldName = identifier.getName();
    // An identifier may carry a unique name or a path, so the name is tried first and the path
    // second.
    const IMetaFeld* feld = getMetaFeld(feldName);
    if (feld == nullptr) feld = getMetaFeldUeberPfad(feldName);
    if (feld == nullptr) {
        // The constructors store KEY_VZ only for a non-zero number. When it reads as empty text,
        // the exception carries the version instead.
        const std::string& vz = textWert(getWert(KEY_VZ));
        throw FeldInRegelMengeNichtDefiniertException(
            feldName, textWert(getWert(KEY_Anwendung)), vz.empty() ? textWert(getWert(KEY_Version)) : vz,
            textWert(getWert(KEY_Datenart)));
    }
    // This any_cast throws bad_any_cast if the value has another type. The check below deals with
    // the remaining case, a stored pointer that is null.
    const IMetaVordruck* vordruck =
        boost::any_cast<const IMetaVordruck*>(feld->getWert(feld_schluessel::KEY_Vordruck));
    if (vordruck == nullptr) {
        throw std::runtime_error("Das Feld '" + feldName + "' liegt auf keinem Vordruck.");
    }
    return vordruck->getName();
}

// Returns the stored any by value; sammlePflichtlisten tests it with hatNummern to see whether the
// field has a number list.
boost::any MetaDatenartVZApp::kopierePflichtfeld(const MetaFeld& feld) const {
    return feld.getGespeichertenWert(feld_schluessel::KEY_Pflichtfeld);
}

boost::any MetaDatenartVZApp::kopiereVordruckPflichtfeld(const MetaFeld& feld) const {
    return feld.getGespeichertenWert(feld_schluessel::KEY_VordruckPflichtfeld);
}

// The map key joins path and value with a semicolon: path "/A/B" and value "1" look up "/A/B;1". A
// miss gives an empty map, not an error.
std::map<std::string, std::string> MetaDatenartVZApp::getWertZuordnung(const std::string& pfad,
                                                                       const std::string& wert) const {
    auto it = wertZuordnungen.find(pfad + ";" + wert);
    return it == wertZuordnungen.end() ? std::map<std::string, std::string>() : it->second;
}

// Guards the assignment keys: getWert calls it for two of them and getWertParams for two more,
// before any value is read or computed.
void MetaDatenartVZApp::pruefeNurQuelldatenart(const std::string& schluessel) const {
    if (istQuelldatenart) return;
    throw std::runtime_error("Der Schl\xFCssel '" + schluessel +
                             "' darf nur f\xFCr Quelldatenarten aufgerufen werden.");
}

// Answers from the value store. Keys that need a parameter are refused first, so a caller gets a
// clear error instead of whatever the store holds for them.
const boost::any& MetaDatenartVZApp::getWert(const std::string& schluessel) const {
    if (schluessel == KEY_MetaContainer) parameterFehlt("KEY_MetaContainer");
    if (schluessel == KEY_MetaRegel) parameterFehlt("KEY_MetaRegel");
    if (schluessel == KEY_MetaFeld) parameterFehlt("KEY_MetaFeld");
    if (schluessel == KEY_MetaFeldEindeutig) parameterFehlt("KEY_MetaFeldUnique");
    if (schluessel == KEY_ZuordnungQuellfelder || schluessel == KEY_ZuordnungReferenzierteQuellfelder) {
        pruefeNurQuelldatenart(schluessel);
    }
    return werte.getWert(schluessel);
}

// Computes the answers that depend on parameters. A key without its own branch ends in getWert,
// where the parameters are ignored and the checks for parameterless queries apply.
boost::any MetaDatenartVZApp::getWertParams(const std::string& schluessel,
                                            const std::vector<boost::any>& parameter) const {
    if (schluessel == KEY_Felder) {
        if (parameter.empty()) return werte.getWert(KEY_Felder);
        if (parameter.size() > 1) {
            throw std::runtime_error(
                "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
        }
        const std::string* feldName = boost::any_cast<std::string>(&parameter[0]);
        if (feldName == nullptr) {
            throw std::runtime_error(
                "Falscher Datentyp fuer Parameter (erwartet: std::string als Feldnamen).");
        }
        // The any holds a field pointer even when the name is unknown. Callers must test the
        // pointer for null, since the any itself is not empty.
        return getMetaFeld(*feldName);
    }
    if (schluessel == KEY_MetaFeld) {
        return getMetaFeldZurAbfrage(schluessel, einTextParameter(parameter, "Feldpfad"));
    }
    if (schluessel == KEY_MetaRegel) {
        const std::string& regel = einTextParameter(parameter, "Regelpfad");
        const IMetaRegel* gefunden = getMetaRegelUeberPfad(regel);
        // The path has priority; the rule name is tried only when no rule has this text as its
        // path.
        return gefunden != nullptr ? gefunden : getMetaRegel(regel);
    }
    if (schluessel == KEY_MetaContainer) {
        return getMetaContainerUeberPfad(einTextParameter(parameter, "Pfadname"));
    }
    if (schluessel == KEY_MetaFeldEindeutig) {
        return getMetaFeldZurAbfrage(schluessel, einTextParameter(parameter, "UniqueName"));
    }
    if (schluessel == KEY_Pflichtfeld || schluessel == KEY_PflichtFelder) {
        return pflichtfeldAbfrage(schluessel, parameter);
    }
    if (schluessel == KEY_Pflichtmenge || schluessel == KEY_PflichtmengenPruefung) {
        return pflichtmengeAbfrage(schluessel, parameter);
    }
    if (schluessel == KEY_ZuordnungEinfuelldaten) {
        pruefeNurQuelldatenart(schluessel);
        return berechneEinfuelldaten(getUebertragungsregister(), registerName(*validierung), parameter);
    }
    if (schluessel == KEY_ZuordnungBenoetigteZielFelder) {
        pruefeNurQuelldatenart(schluessel);
        std::set<const IIdentifier*> zielfelder;
        // A false result becomes an empty any. That differs from a true result with no target
        // fields, which returns an any holding an empty set.
        if (pruefeZielfelder(getUebertragungsregister(), registerName(*validierung), parameter, zielfelder)) {
            return zielfelder;
        }
        return boost::any();
    }
    if (schluessel == KEY_EinfuelldatenAusVorjahr) return berechneEinfuelldatenAusVorjahr(*this, parameter);
    return getWert(schluessel);
}

}  // namespace palvexrules_21_0
