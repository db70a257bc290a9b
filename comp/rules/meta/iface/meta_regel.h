#pragma once
// The meta object of one plausibility rule described as data.

#include <map>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules/meta/iface/meta_entity.h"

namespace palvexrules_21_0 {

class IMetaFeld;

// Group text to the fields of that group.
using ReferenzierteFelder = std::map<std::string, const std::vector<const IMetaFeld*>>;

class IMetaRegel : public IMetaEntity {
public:
    ~IMetaRegel() override = default;
    // "ReferenzierteFeldIdentifier" with one IIdentifier pointer; other keys as getWert.
    virtual boost::any getWertParams(const std::string& schluessel,
                                     const std::vector<boost::any>& parameter) const = 0;
    // The "RefFelder" value; boost::bad_any_cast when the rule holds none.
    virtual const ReferenzierteFelder& getReferenzierteFelder() const = 0;
};

}  // namespace palvexrules_21_0
