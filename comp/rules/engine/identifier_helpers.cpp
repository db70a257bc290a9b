#include "rules/engine/identifier_helpers.h"

#include <stdexcept>

#include "rules/meta/iface/meta_data_validierung.h"

namespace palvexrules_21_0 {

IdentifierImpl normalisiereIdentifier(const IIdentifier& id, const IMetaDataValidierung& meta) {
    return IdentifierImpl(meta.getUniqueName(id.getName()), id.getIndices(), id.getUsb());
}

std::vector<int> containerKombination(const IIdentifier& id) {
    const std::vector<int>& indices = id.getIndices();
    std::vector<int> kombination;
    kombination.reserve(indices.empty() ? 1 : indices.size());
    kombination.push_back(id.getUsb());
    if (!indices.empty()) {
        kombination.insert(kombination.end(), indices.begin(), indices.end() - 1);
    }
    return kombination;
}

int letzterIndex(const IIdentifier& id) {
    const std::vector<int>& indices = id.getIndices();
    if (indices.empty()) {
        throw std::out_of_range("Das Feld " + id.getName() + " hat keine Indizes.");
    }
    return indices.back();
}

std::string letzterPfadteil(const std::string& pfad) {
    const std::string::size_type schraegstrich = pfad.rfind('/');
    return schraegstrich == std::string::npos ? std::string() : pfad.substr(schraegstrich + 1);
}

std::string pfadOhneLetztenTeil(const std::string& pfad) {
    const std::string::size_type schraegstrich = pfad.rfind('/');
    return schraegstrich == std::string::npos ? std::string() : pfad.substr(0, schraegstrich);
}

std::string ersterPfadteil(const std::string& pfad) {
    if (pfad.empty() || pfad.front() != '/') {
        return std::string();
    }
    const std::string::size_type naechster = pfad.find('/', 1);
    return pfad.substr(1, naechster == std::string::npos ? std::string::npos : naechster - 1);
}

}  // namespace palvexrules_21_0
