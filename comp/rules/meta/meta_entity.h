#ifndef KIVO_RULES_META_META_ENTITY_H
#define KIVO_RULES_META_META_ENTITY_H

// The key/value store that every meta object holds: the allowed-key set of
// its class and a map from key to a value of any type.

#include <map>
#include <set>
#include <string>

#include <boost/any.hpp>

#include "rules/meta/iface/meta_entity.h"

namespace palvexrules_21_0 {

class MetaEntity : public IMetaEntity {
public:
    // erlaubteSchluessel: the class's library-wide set; not owned.
    explicit MetaEntity(const std::set<std::string>* erlaubteSchluessel);
    ~MetaEntity() override = default;

    const std::set<std::string>& getErlaubteSchluessel() const override;
    // A bare store has no name of its own.
    const std::string& getName() const override;
    // The stored value, or one shared empty value for an allowed key never set.
    const boost::any& getWert(const std::string& schluessel) const override;

    void setWert(const std::string& schluessel, const boost::any& wert);
    // Throws SchluesselNichtDefiniertException unless the class allows the key.
    void pruefeSchluessel(const std::string& schluessel) const;

private:
    const std::set<std::string>* erlaubteSchluessel;
    std::map<std::string, boost::any> werte;
};

}  // namespace palvexrules_21_0

#endif
