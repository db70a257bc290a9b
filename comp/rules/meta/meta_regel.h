#ifndef KIVO_RULES_META_META_REGEL_H
#define KIVO_RULES_META_META_REGEL_H

// One plausibility rule described as data: name, path, form page, error
// code, text and kind, the fields and field occurrences it refers to and
// its error field.

#include <set>
#include <string>
#include <vector>

#include "rules/meta/iface/meta_regel.h"
#include "rules/meta/meta_entity.h"

namespace palvexrules_21_0 {

class IIdentifier;
class IMetaDatenartVZApp;
class IMetaVordruck;

class MetaRegel : public IMetaRegel {
public:
    // referenzierteFelder: a ReferenzierteFelder map or empty. The rule takes
    // ownership of the identifiers in referenzierteIdentifier.
    MetaRegel(const IMetaDatenartVZApp* datenart, const std::string& name, const std::string& pfad,
              const IMetaVordruck* vordruck, const std::string& fehlercode,
              const std::string& fehlertext, const std::string& regelart,
              const boost::any& referenzierteFelder,
              const std::set<const IIdentifier*>& referenzierteIdentifier,
              const std::string& fehlerfeldName);
    ~MetaRegel() override;
    MetaRegel(const MetaRegel&) = delete;
    MetaRegel& operator=(const MetaRegel&) = delete;

    const std::set<std::string>& getErlaubteSchluessel() const override;
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& schluessel) const override;
    boost::any getWertParams(const std::string& schluessel,
                             const std::vector<boost::any>& parameter) const override;
    const ReferenzierteFelder& getReferenzierteFelder() const override;

private:
    // The referenced occurrences with their open levels (-1) filled from the
    // parameter; the caller owns the new identifiers.
    std::set<const IIdentifier*> referenzierteFeldIdentifier(
        const std::vector<boost::any>& parameter) const;

    const IMetaDatenartVZApp* datenart;
    MetaEntity werte;
    std::set<const IIdentifier*> referenzierteIdentifier;
};

}  // namespace palvexrules_21_0

#endif
