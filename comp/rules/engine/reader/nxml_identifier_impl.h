#pragma once
// The field identifier the payload reader creates: the element path as the
// name and one index per path level; never a sub-area.

#include <string>
#include <vector>

#include "rules/engine/iface/identifier.h"

namespace palvexrules_21_0 {

class NXMLIdentifierImpl : public IIdentifier {
public:
    NXMLIdentifierImpl(const std::string& name, const std::vector<int>& indices);
    // Takes name and indices over; gibZurueck hands them back.
    NXMLIdentifierImpl(std::string&& name, std::vector<int>&& indices);
    NXMLIdentifierImpl(const NXMLIdentifierImpl& other) = default;
    // Takes name and indices only.
    explicit NXMLIdentifierImpl(const IIdentifier& other);

    const std::string& getName() const override { return name; }
    const std::vector<int>& getIndices() const override { return indices; }
    int getUsb() const override { return INDEX_OFFEN; }
    const std::string& getKontext() const override;
    IIdentifier* clone() const override { return new NXMLIdentifierImpl(*this); }

    // Moves name and indices out into the given variables; the identifier
    // is left without them.
    void gibZurueck(std::string& zielName, std::vector<int>& zielIndices);

    bool operator==(const NXMLIdentifierImpl& other) const;
    // By name, then the indices over the shorter length, then the USB.
    bool operator<(const NXMLIdentifierImpl& other) const;

private:
    std::string name;
    std::vector<int> indices;
};

}  // namespace palvexrules_21_0
