#pragma once
// The engine's own map-backed field data: a scratch container for the data
// transfer and single-value checks, and the data of runs through the field-key
// interface.

#include <map>
#include <string>

#include "rules/engine/iface/daten.h"
#include "rules/engine/iface/identifier.h"

namespace palvexrules_21_0 {

class DatenImpl : public IDaten {
public:
    DatenImpl() = default;
    std::string getWert(const IIdentifier* id) override;
    // The key text of the occurrence: name "/" first index "." last index
    // (1 when there is only one) and, unless the USB is -2, "@" USB.
    std::string getZusatzdatenWert(const IIdentifier* id) override;
    IDatenIterator* createIterator() override;
    // The first value set for an occurrence stays; later ones are dropped.
    void setWert(const IIdentifier* id, std::string wert) override;

    const std::map<IdentifierImpl, std::string>& getWerte() const { return werte; }

private:
    std::map<IdentifierImpl, std::string> werte;
};

// Valid only while its DatenImpl lives and is not modified.
class DatenIteratorImpl : public IDatenIterator {
public:
    explicit DatenIteratorImpl(DatenImpl* daten);
    bool isGueltig() const override;
    void weiter() override;
    const IIdentifier& getIdentifier() const override;
    // Both throw std::runtime_error past the last field.
    std::string getWert() const override;

private:
    void pruefeGueltig() const;

    std::map<IdentifierImpl, std::string>::const_iterator position;
    std::map<IdentifierImpl, std::string>::const_iterator ende;
    DatenImpl* daten;
};

}  // namespace palvexrules_21_0
