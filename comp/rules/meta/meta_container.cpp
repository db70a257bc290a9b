/*
 * Keeps an XML container's data in two stages: the add methods fill member vectors, and
 * setzeListen copies these into the key store that getWert reads. Children added after setzeListen
 * stay invisible to getWert until it runs again.
 */
#include "rules/meta/meta_container.h"

#include "rules/meta/meta_schluessel.h"

namespace palvexrules_21_0 {

using namespace container_schluessel;

MetaContainer::MetaContainer(const std::string& name, const std::string& pfad, long maxIndex,
                             long maxUsb)
    : werte(&erlaubteSchluesselContainer()) {
    werte.setWert(KEY_Name, name);
    werte.setWert(KEY_PfadName, pfad);
    // A limit of 0 becomes an empty any, so readers must test empty() before casting to long.
    werte.setWert(KEY_MaxIndex, maxIndex == 0 ? boost::any() : boost::any(maxIndex));
    werte.setWert(KEY_MaxUSB, maxUsb == -1 ? boost::any() : boost::any(maxUsb));
    // The cast fixes the stored type: a bare nullptr would be stored as std::nullptr_t and fail a
    // cast to const IMetaFeld*.
    werte.setWert(KEY_USBIndexFeld, static_cast<const IMetaFeld*>(nullptr));
}

const std::set<std::string>& MetaContainer::getErlaubteSchluessel() const {
    return werte.getErlaubteSchluessel();
}

const std::string& MetaContainer::getName() const {
    return boost::any_cast<const std::string&>(werte.getWert(KEY_Name));
}

const boost::any& MetaContainer::getWert(const std::string& schluessel) const {
    return werte.getWert(schluessel);
}

void MetaContainer::addContainer(const IMetaContainer* unterContainer) {
    container.push_back(unterContainer);
}

void MetaContainer::addFeld(const IMetaFeld* feld) { felder.push_back(feld); }

void MetaContainer::addRegel(const IMetaRegel* regel) { regeln.push_back(regel); }

// Kept in the member only; the value under KEY_USBIndexFeld does not change with it.
void MetaContainer::setUsbIndexFeldName(const std::string& name) { usbIndexFeldName = name; }

std::string MetaContainer::getUsbIndexFeldName() const { return usbIndexFeldName; }

void MetaContainer::setWert(const std::string& schluessel, const boost::any& wert) {
    werte.setWert(schluessel, wert);
}

void MetaContainer::setzeListen() {
    werte.setWert(KEY_ContainerListe, container);
    werte.setWert(KEY_RegelListe, regeln);
    werte.setWert(KEY_FelderListe, felder);
}

}  // namespace palvexrules_21_0
