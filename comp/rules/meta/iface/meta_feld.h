#pragma once
// The meta object of one field of the form.

#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules/meta/iface/meta_entity.h"

namespace palvexrules_21_0 {

class DarstellungsInformation;
class IDefdatenSteuernummer;

class IMetaFeld : public IMetaEntity {
public:
    ~IMetaFeld() override = default;
    // Box text for a pair of numbers; empty when the pair is absent.
    virtual const std::string& getKZ(unsigned long erste, unsigned long zweite) const = 0;
    // Keyed operations such as "Validierung" with the value text as parameter.
    virtual boost::any getWertParams(const std::string& schluessel, const std::vector<boost::any>& parameter) const = 0;
    // Area text for a pair of numbers; empty when the pair is absent.
    virtual const std::string& getSB(unsigned long erste, unsigned long zweite) const = 0;
    virtual std::string getXPath(unsigned long laufendeNummer, unsigned long zeile) const = 0;
    // Checks a value and converts it: richtung true from stored to display
    // form, false from display to stored form. Serves every field type.
    virtual std::string konvertiereSteuernummer(const std::string& wert, const DarstellungsInformation* darstellung,
                                                bool richtung, const IDefdatenSteuernummer* defdaten) const = 0;
};

}  // namespace palvexrules_21_0
