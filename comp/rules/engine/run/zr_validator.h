#pragma once
// The validator of one form, implemented by the form's generated code. The
// caller holds it for the life of the library and starts check runs with it.

#include <map>
#include <set>
#include <string>

#include <boost/any.hpp>

namespace palvexrules_21_0 {

class IApplikationsBed;
class IDaten;
class IErgebnis;
class IIdentifier;
class ILogger;
class IMetaDatenartVZApp;
class ValidierungsModus;

// Application conditions by name; the caller owns the conditions.
using Applikationsbedingungen = std::map<std::string, IApplikationsBed*>;

class IZRValidator {
public:
    virtual ~IZRValidator() = default;
    // Formal check of every field, then every rule of the mode's rule kind.
    virtual void checkAll(IDaten& daten, const Applikationsbedingungen& applikationsbedingungen,
                          IErgebnis& ergebnis, const ValidierungsModus& modus, ILogger& logger) = 0;
    // Formal check of the named occurrences and the rules attached to them;
    // the occurrences stay the caller's.
    virtual void check(IDaten& daten, const std::set<const IIdentifier*>& felder,
                       const Applikationsbedingungen& applikationsbedingungen, IErgebnis& ergebnis,
                       const ValidierungsModus& modus, ILogger& logger) = 0;
    virtual IMetaDatenartVZApp* getMetaDaten() = 0;
    virtual bool setFlag(bool flag) = 0;
    // Version information of the generated code for a descriptor key.
    virtual boost::any getVersionsInfo(const std::string& schluessel) = 0;
};

}  // namespace palvexrules_21_0
