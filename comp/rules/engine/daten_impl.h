#pragma once
// The engine's own map-backed field data: a scratch container for the data
// transfer and single-value checks, and the data of runs through the field-key
// interface.

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "rules/engine/iface/daten.h"
#include "rules/engine/iface/identifier.h"

namespace palvexrules_21_0 {

class DatenImpl : public IDaten {
public:
    struct Reihenfolge;

    // One stored occurrence, the key of the value map. A payload repeats few
    // field names and index lists over many fields, so each key points into
    // the pools of its DatenImpl instead of holding its own copies; the
    // context text is always "DEFAULT". Valid while its DatenImpl lives.
    class Schluessel : public IIdentifier {
    public:
        Schluessel(const std::string* name, const std::vector<int>* indices, int usb);
        const std::string& getName() const override { return *name; }
        const std::vector<int>& getIndices() const override { return *indices; }
        int getUsb() const override { return usb; }
        const std::string& getKontext() const override;
        // A self-contained IdentifierImpl of the same occurrence.
        IIdentifier* clone() const override;

    private:
        friend struct DatenImpl::Reihenfolge;
        const std::string* name;
        const std::vector<int>* indices;
        int usb;
    };

    // The order of IdentifierImpl: name, USB, then the indices; the context
    // text takes no part. Also compares a key with any other identifier, so a
    // lookup needs no temporary key.
    struct Reihenfolge {
        using is_transparent = void;
        bool operator()(const Schluessel& a, const Schluessel& b) const;
        bool operator()(const IIdentifier& a, const IIdentifier& b) const;
    };
    using Werte = std::map<Schluessel, std::string, Reihenfolge>;

    DatenImpl() = default;
    // Keys point into their own object's pools, so a copy sets every value
    // anew; a move takes the pools' elements along in place.
    DatenImpl(const DatenImpl& other);
    DatenImpl& operator=(const DatenImpl& other);
    DatenImpl(DatenImpl&&) = default;
    DatenImpl& operator=(DatenImpl&&) = default;

    std::string getWert(const IIdentifier* id) override;
    // The key text of the occurrence: name "/" first index "." last index
    // (1 when there is only one) and, unless the USB is -2, "@" USB.
    std::string getZusatzdatenWert(const IIdentifier* id) override;
    IDatenIterator* createIterator() override;
    // The first value set for an occurrence stays; later ones are dropped.
    void setWert(const IIdentifier* id, std::string wert) override;

    const Werte& getWerte() const { return werte; }

private:
    // Sets keep their elements in place, so the keys' pointers stay valid.
    std::set<std::string> namen;
    std::set<std::vector<int>> indexListen;
    Werte werte;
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

    DatenImpl::Werte::const_iterator position;
    DatenImpl::Werte::const_iterator ende;
    DatenImpl* daten;
};

}  // namespace palvexrules_21_0
