#ifndef KIVO_RULES_META_META_VORDRUCK_H
#define KIVO_RULES_META_META_VORDRUCK_H

// One form page: name, occurrence and sub-area limits, its sub-area index
// field and the fields and rules on it (owned by the data kind).

#include <string>
#include <vector>

#include "rules/meta/iface/meta_vordruck.h"
#include "rules/meta/meta_entity.h"

namespace palvexrules_21_0 {

class MetaVordruck : public IMetaVordruck {
public:
    // maxUsb: a long, or empty when the page has no sub-area limit.
    MetaVordruck(const std::string& name, long maxAnzahl, const boost::any& maxUsb);
    ~MetaVordruck() override = default;

    const std::set<std::string>& getErlaubteSchluessel() const override;
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& schluessel) const override;
    const std::vector<const IMetaFeld*>& getFelder() const override;
    const std::vector<const IMetaRegel*>& getRegeln() const override;

    void addFeld(const IMetaFeld* feld);
    void addRegel(const IMetaRegel* regel);
    void setWert(const std::string& schluessel, const boost::any& wert);
    // "Regeln" and "Felder" point at the members, so they follow later additions.
    void setzeListen();

private:
    MetaEntity werte;
    std::vector<const IMetaFeld*> felder;
    std::vector<const IMetaRegel*> regeln;
};

}  // namespace palvexrules_21_0

#endif
