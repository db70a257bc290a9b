/*
 * Summarises a set of identifiers in one pass: the form names they belong to, the first index they
 * share and a usb value.
 */
#include "rules/meta/feld_mengen_info.h"

#include <stdexcept>

#include "rules/meta/meta_datenart_vz_app.h"

namespace palvexrules_21_0 {

namespace {

int ersterIndex(const IIdentifier& identifier) {
    const std::vector<int>& indices = identifier.getIndices();
    // front() on an empty vector would be undefined behaviour.
    if (indices.empty()) throw std::out_of_range("invalid vector<T> subscript");
    return indices.front();
}

}  // namespace

FeldMengenInfo FeldMengenInfo::beschreibe(const std::set<IdentifierImpl>& menge,
                                          const MetaDatenartVZApp& datenart) {
    FeldMengenInfo info;
    bool erstes = true;
    for (const IdentifierImpl& identifier : menge) {
        info.vordrucke.insert(datenart.getVordrucknameFuer(identifier));
        if (erstes) {
            info.gemeinsamerErsterIndex = ersterIndex(identifier);
            info.usb = identifier.getUsb();
            erstes = false;
            continue;
        }
        // 0 means no common index: first indices 2, 2, 3 end at 0, and later identifiers are then
        // no longer compared.
        if (info.gemeinsamerErsterIndex != 0 && ersterIndex(identifier) != info.gemeinsamerErsterIndex) {
            info.gemeinsamerErsterIndex = 0;
        }
        // The last value other than -1 in set order wins.
        if (identifier.getUsb() != -1) info.usb = identifier.getUsb();
    }
    return info;
}

}  // namespace palvexrules_21_0
