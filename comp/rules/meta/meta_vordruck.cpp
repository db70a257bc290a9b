/*
 * Builds a form page from an attribute store and two pointer lists, and serves reads from both.
 * The constructor fills the store with name, limits and index field; fields and rules are appended
 * to the lists, whose addresses setzeListen enters as attributes.
 */
#include "rules/meta/meta_vordruck.h"

#include "rules/meta/meta_schluessel.h"

namespace palvexrules_21_0 {

using namespace vordruck_schluessel;

MetaVordruck::MetaVordruck(const std::string& name, long maxAnzahl, const boost::any& maxUsb)
    : werte(&erlaubteSchluesselVordruck()) {
    werte.setWert(KEY_Name, name);
    werte.setWert(KEY_MaxAnzahl, maxAnzahl);
    werte.setWert(KEY_MaxUsb, maxUsb);
    // A typed null rather than an empty any, so a cast to const IMetaFeld* succeeds and yields
    // null until setWert names a field.
    werte.setWert(KEY_USBIndexFeld, static_cast<const IMetaFeld*>(nullptr));
}

const std::set<std::string>& MetaVordruck::getErlaubteSchluessel() const {
    return werte.getErlaubteSchluessel();
}

const std::string& MetaVordruck::getName() const {
    return boost::any_cast<const std::string&>(werte.getWert(KEY_Name));
}

const boost::any& MetaVordruck::getWert(const std::string& schluessel) const {
    return werte.getWert(schluessel);
}

const std::vector<const IMetaFeld*>& MetaVordruck::getFelder() const { return felder; }

const std::vector<const IMetaRegel*>& MetaVordruck::getRegeln() const { return regeln; }

void MetaVordruck::addFeld(const IMetaFeld* feld) { felder.push_back(feld); }

void MetaVordruck::addRegel(const IMetaRegel* regel) { regeln.push_back(regel); }

void MetaVordruck::setWert(const std::string& schluessel, const boost::any& wert) {
    werte.setWert(schluessel, wert);
}

void MetaVordruck::setzeListen() {
    // The stored type is a pointer to a non-const vector, which a reader's any_cast must name
    // exactly.
    werte.setWert(KEY_Regeln, &regeln);
    werte.setWert(KEY_Felder, &felder);
}

}  // namespace palvexrules_21_0
