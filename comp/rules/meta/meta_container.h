#ifndef KIVO_RULES_META_META_CONTAINER_H
#define KIVO_RULES_META_META_CONTAINER_H

// A container of the form's XML structure: its name, path, repetition and
// sub-area limits, and the containers, fields and rules directly below it.
// The data kind owns every container, field and rule; a container only
// points to them.

#include <string>
#include <vector>

#include "rules/meta/iface/meta_container.h"
#include "rules/meta/meta_entity.h"

namespace palvexrules_21_0 {

class IMetaFeld;
class IMetaRegel;

class MetaContainer : public IMetaContainer {
public:
    // maxIndex 0 and maxUsb -1 store no value for the key.
    MetaContainer(const std::string& name, const std::string& pfad, long maxIndex, long maxUsb);
    ~MetaContainer() override = default;

    const std::set<std::string>& getErlaubteSchluessel() const override;
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& schluessel) const override;

    void addContainer(const IMetaContainer* container);
    void addFeld(const IMetaFeld* feld);
    void addRegel(const IMetaRegel* regel);
    void setUsbIndexFeldName(const std::string& name);
    std::string getUsbIndexFeldName() const;
    void setWert(const std::string& schluessel, const boost::any& wert);
    // Publishes snapshots of the three lists as key values.
    void setzeListen();

private:
    MetaEntity werte;
    std::vector<const IMetaContainer*> container;
    std::vector<const IMetaFeld*> felder;
    std::vector<const IMetaRegel*> regeln;
    std::string usbIndexFeldName;
};

}  // namespace palvexrules_21_0

#endif
