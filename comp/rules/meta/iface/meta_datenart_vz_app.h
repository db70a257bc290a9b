#pragma once
// The meta object of one data kind for one assessment year: the root of the
// form model, answering stored values and parameterised questions.

#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules/meta/iface/meta_entity.h"

namespace palvexrules_21_0 {

class IMetaFeld;
class IMetaRegel;
class MetaVordruck;

class IMetaDatenartVZApp : public IMetaEntity {
public:
    ~IMetaDatenartVZApp() override = default;
    // Questions that take parameters, such as "MetaFeld" with a field name.
    virtual boost::any getWertParams(const std::string& schluessel, const std::vector<boost::any>& parameter) const = 0;
    virtual const std::vector<MetaVordruck*>& getVordrucke() const = 0;
    // Null when the data kind has no field of that unique name.
    virtual const IMetaFeld* getMetaFeld(const std::string& uniqueName) const = 0;
    // Null when the data kind has no rule of that name.
    virtual const IMetaRegel* getMetaRegel(const std::string& regelName) const = 0;
    virtual bool isZusatzDatenart() const { return false; }
};

}  // namespace palvexrules_21_0
