#pragma once
// A meta object of the form model: the set of keys its class allows and a
// value of any type per key.

#include <set>
#include <string>

#include <boost/any.hpp>

namespace palvexrules_21_0 {

class IMetaEntity {
public:
    virtual ~IMetaEntity() = default;
    virtual const std::set<std::string>& getErlaubteSchluessel() const = 0;
    virtual const std::string& getName() const = 0;
    // Throws SchluesselNichtDefiniertException for a key the class does not allow;
    // an allowed key without value reads as an empty value.
    virtual const boost::any& getWert(const std::string& schluessel) const = 0;
};

}  // namespace palvexrules_21_0
