#pragma once
// The engine's own map-backed field data: a scratch container for the data
// transfer and single-value checks, and the data of runs through the field-key
// interface.

#include <cstddef>
#include <map>
#include <memory>
#include <memory_resource>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "rules/engine/iface/daten.h"
#include "rules/engine/iface/identifier.h"

namespace palvexrules_21_0 {

class DatenImpl : public IDaten {
private:
    // The place of an occurrence below its field name: its index list and
    // USB. A payload repeats them over many fields (every field of one block
    // has the same), so a store keeps each once and its keys point to it.
    struct Stelle {
        std::vector<int> indices;
        int usb;
    };

public:
    struct Reihenfolge;

    // One stored occurrence, the key of the value map. Its field name and
    // its place are kept once in the pools of its DatenImpl; the context text
    // is always "DEFAULT". Valid while its DatenImpl, or the one that
    // DatenImpl was moved into, lives.
    class Schluessel : public IIdentifier {
    public:
        Schluessel(const std::string* name, const Stelle* stelle);
        const std::string& getName() const override { return *name; }
        const std::vector<int>& getIndices() const override { return stelle->indices; }
        int getUsb() const override { return stelle->usb; }
        const std::string& getKontext() const override;
        // A self-contained IdentifierImpl of the same occurrence.
        IIdentifier* clone() const override;

    private:
        friend struct DatenImpl::Reihenfolge;
        const std::string* name;
        const Stelle* stelle;
    };

    // The order of IdentifierImpl: name, USB, then the indices; the context
    // text takes no part. Also compares a key with any other identifier, so a
    // lookup needs no temporary key.
    struct Reihenfolge {
        using is_transparent = void;
        bool operator()(const Schluessel& a, const Schluessel& b) const;
        bool operator()(const IIdentifier& a, const IIdentifier& b) const;
    };
    // The values of one name by place. Each value is a view of its text,
    // which the store keeps in its own memory together with the maps' nodes.
    using WerteEinesNamens = std::pmr::map<Schluessel, std::string_view, Reihenfolge>;
    // All values, by name and then by place: the order of their keys.
    class Werte {
    public:
        using Namen = std::pmr::map<std::string, WerteEinesNamens>;
        Werte() = default;
        explicit Werte(std::pmr::memory_resource* speicher) : namen(speicher) {}
        std::size_t size() const { return anzahl; }

    private:
        friend class DatenImpl;
        friend class DatenIteratorImpl;
        Namen namen;
        std::size_t anzahl = 0;
    };

    DatenImpl();
    ~DatenImpl() override;
    // Keys point into their own object's pools, so a copy sets every value
    // anew; a move takes the pools along in place.
    DatenImpl(const DatenImpl& other);
    DatenImpl& operator=(const DatenImpl& other);
    DatenImpl(DatenImpl&& other) noexcept;
    DatenImpl& operator=(DatenImpl&& other) noexcept;

    std::string getWert(const IIdentifier* id) override;
    // The key text of the occurrence: name "/" first index "." last index
    // (1 when there is only one) and, unless the USB is -2, "@" USB.
    std::string getZusatzdatenWert(const IIdentifier* id) override;
    IDatenIterator* createIterator() override;
    // The first value set for an occurrence stays; later ones are dropped.
    void setWert(const IIdentifier* id, std::string wert) override;

    const Werte& getWerte() const;

private:
    struct Inhalt;

    void setze(const IIdentifier& id, std::string_view wert);

    // Made with the first value, so an unused scratch store allocates
    // nothing, and kept behind a pointer, so nothing a key or a value points
    // to moves when the store is moved.
    std::unique_ptr<Inhalt> inhalt;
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
    // Moves to the first value of the current name or, when it has none, of the next name that has one.
    void betritt();

    // The name and, within it, the place of the current field.
    DatenImpl::Werte::Namen::const_iterator name;
    DatenImpl::Werte::Namen::const_iterator ende;
    DatenImpl::WerteEinesNamens::const_iterator position;
};

}  // namespace palvexrules_21_0
