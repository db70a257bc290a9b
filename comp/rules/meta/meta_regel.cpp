/*
 * Keeps one rule's data in a key-value store limited to the rule key set and answers queries by
 * key. The constructor looks up the error field through the data kind, then fills the store that
 * the getters read. One key is computed instead of stored: getWertParams hands it to
 * referenzierteFeldIdentifier, which copies the rule's identifiers and fills their open positions
 * from a parameter. The rule deletes its own identifiers, while the copies belong to whoever
 * receives the answer.
 */
#include "rules/meta/meta_regel.h"

#include <memory>
#include <stdexcept>

#include "rules/engine/iface/identifier.h"
#include "rules/meta/iface/meta_datenart_vz_app.h"
#include "rules/meta/iface/meta_feld.h"
#include "rules/meta/meta_schluessel.h"

namespace palvexrules_21_0 {

using namespace regel_schluessel;

namespace {

// A null data kind gives a null field without a lookup. Otherwise the answer must hold exactly a
// const IMetaFeld*, since any_cast converts no pointer types and throws bad_any_cast.
const IMetaFeld* sucheFehlerfeld(const IMetaDatenartVZApp* datenart, const std::string& name) {
    if (datenart == nullptr) return nullptr;
    boost::any antwort = datenart->getWertParams(datenart_schluessel::KEY_MetaFeld, {name});
    return boost::any_cast<const IMetaFeld*>(antwort);
}

// Releases identifiers made so far when a later one fails.
struct IdentifierMenge {
    std::set<const IIdentifier*> menge;
    ~IdentifierMenge() {
        for (const IIdentifier* id : menge) delete id;
    }
    // The swap empties the guarded set, so the destructor finds nothing to delete and ownership
    // passes to the caller.
    std::set<const IIdentifier*> uebergeben() {
        std::set<const IIdentifier*> ergebnis;
        ergebnis.swap(menge);
        return ergebnis;
    }
};

}  // namespace

MetaRegel::MetaRegel(const IMetaDatenartVZApp* datenart_, const std::string& name,
                     const std::string& pfad, const IMetaVordruck* vordruck,
                     const std::string& fehlercode, const std::string& fehlertext,
                     const std::string& regelart, const boost::any& referenzierteFelder,
                     const std::set<const IIdentifier*>& referenzierteIdentifier_,
                     const std::string& fehlerfeldName)
    : datenart(datenart_),
      werte(&erlaubteSchluesselRegel()),
      referenzierteIdentifier(referenzierteIdentifier_) {
    const IMetaFeld* fehlerfeld = sucheFehlerfeld(datenart, fehlerfeldName);
    werte.setWert(KEY_Name, name);
    werte.setWert(KEY_PfadName, pfad);
    werte.setWert(KEY_Vordruck, vordruck);
    werte.setWert(KEY_Fehlercode, fehlercode);
    werte.setWert(KEY_Fehlertext, fehlertext);
    werte.setWert(KEY_Regelart, regelart);
    werte.setWert(KEY_RefFelder, referenzierteFelder);
    werte.setWert(KEY_Fehlerfeld, fehlerfeld);
}

MetaRegel::~MetaRegel() {
    for (const IIdentifier* id : referenzierteIdentifier) delete id;
}

const std::set<std::string>& MetaRegel::getErlaubteSchluessel() const {
    return werte.getErlaubteSchluessel();
}

const std::string& MetaRegel::getName() const {
    return boost::any_cast<const std::string&>(getWert(KEY_Name));
}

const boost::any& MetaRegel::getWert(const std::string& schluessel) const {
    return werte.getWert(schluessel);
}

const ReferenzierteFelder& MetaRegel::getReferenzierteFelder() const {
    return boost::any_cast<const ReferenzierteFelder&>(werte.getWert(KEY_RefFelder));
}

boost::any MetaRegel::getWertParams(const std::string& schluessel,
                                    const std::vector<boost::any>& parameter) const {
    // The computed key must be caught here because the rule key set does not contain it. For other
    // keys the parameters are ignored.
    if (schluessel != KEY_ReferenzierteFeldIdentifier) return getWert(schluessel);
    return referenzierteFeldIdentifier(parameter);
}

std::set<const IIdentifier*> MetaRegel::referenzierteFeldIdentifier(
    const std::vector<boost::any>& parameter) const {
    if (parameter.size() != 1) throw std::runtime_error("Anzahl der Parameter muss 1 sein");
    // This form of any_cast returns null on a type mismatch, so a wrong type, an empty any and a
    // null pointer all end in the same error.
    const IIdentifier* const* gelesen = boost::any_cast<const IIdentifier*>(&parameter[0]);
    if (gelesen == nullptr || *gelesen == nullptr) {
        throw std::runtime_error("Falscher Datentyp fuer Parameter (erwartet: IIdentifer.)");
    }
    const IIdentifier& p = **gelesen;

    IdentifierMenge ergebnis;
    for (const IIdentifier* r : referenzierteIdentifier) {
        const std::vector<int>& rIndices = r->getIndices();
        const std::vector<int>& pIndices = p.getIndices();
        if (r->getName() == p.getName() && rIndices.size() != pIndices.size()) {
            throw std::runtime_error("Index des Parameter passt nicht zu den referenzierten Feldern.");
        }
        std::vector<int> indices;
        indices.reserve(rIndices.size());
        // A level of -1 takes the parameter's index at the same position; fixed levels stay and
        // are not compared with the parameter. Levels {1, -1} with parameter {2, 3} give {1, 3}.
        for (std::size_t ebene = 0; ebene < rIndices.size(); ++ebene) {
            if (rIndices[ebene] != -1) {
                indices.push_back(rIndices[ebene]);
            } else if (ebene < pIndices.size()) {
                indices.push_back(pIndices[ebene]);
            } else {
                // An open level of another field that the parameter cannot fill.
                throw std::runtime_error(
                    "Index des Parameter passt nicht zu den referenzierten Feldern.");
            }
        }
        int usb = r->getUsb();
        // Only an open USB looks at the parameter: -1 with parameter 2 becomes 2, while a fixed 0
        // stays 0 even if the parameter has -2.
        if (usb == -1) {
            if (p.getUsb() == -2) {
                throw std::runtime_error("USB des Parameter passt nicht zu den referenzierten Feldern.");
            }
            usb = p.getUsb();
        }
        auto kopie = std::make_unique<IdentifierImpl>(r->getName(), indices, usb);
        // Released only after the insert, so a throwing insert leaves the copy with its
        // unique_ptr. The set orders by address, so copies with equal content both stay.
        if (ergebnis.menge.insert(kopie.get()).second) kopie.release();
    }
    return ergebnis.uebergeben();
}

}  // namespace palvexrules_21_0
