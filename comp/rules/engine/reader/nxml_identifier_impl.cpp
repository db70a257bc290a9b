/*
 * Holds the name and indices of a field either as copies or by taking over the caller's buffers.
 * The reader uses the second way for a single call: it moves its open path in, passes the
 * identifier on and gets the buffers back through gibZurueck.
 */
#include "rules/engine/reader/nxml_identifier_impl.h"

#include <algorithm>

namespace palvexrules_21_0 {

NXMLIdentifierImpl::NXMLIdentifierImpl(const std::string& feldName, const std::vector<int>& feldIndices)
    : name(feldName), indices(feldIndices) {}

NXMLIdentifierImpl::NXMLIdentifierImpl(std::string&& feldName, std::vector<int>&& feldIndices)
    : name(std::move(feldName)), indices(std::move(feldIndices)) {}

void NXMLIdentifierImpl::gibZurueck(std::string& zielName, std::vector<int>& zielIndices) {
    zielName = std::move(name);
    zielIndices = std::move(indices);
}

NXMLIdentifierImpl::NXMLIdentifierImpl(const IIdentifier& other) : name(other.getName()), indices(other.getIndices()) {}

const std::string& NXMLIdentifierImpl::getKontext() const {
    // Static because the function returns a reference, which has to outlive the call.
    static const std::string kontext = "DEFAULT";
    return kontext;
}

bool NXMLIdentifierImpl::operator==(const NXMLIdentifierImpl& other) const {
    return name == other.name && indices == other.indices && getUsb() == other.getUsb();
}

bool NXMLIdentifierImpl::operator<(const NXMLIdentifierImpl& other) const {
    if (name != other.name) {
        return name < other.name;
    }
    const std::size_t laenge = std::min(indices.size(), other.indices.size());
    for (std::size_t i = 0; i < laenge; ++i) {
        // Indices compare as numbers: under the same name, [1,2] comes before [1,10].
        if (indices[i] != other.indices[i]) {
            return indices[i] < other.indices[i];
        }
    }
    return getUsb() < other.getUsb();
}

}  // namespace palvexrules_21_0
