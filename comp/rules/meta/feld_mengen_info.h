#ifndef KIVO_RULES_META_FELD_MENGEN_INFO_H
#define KIVO_RULES_META_FELD_MENGEN_INFO_H

// Description of a set of field occurrences for the mandatory-field
// queries: the form pages it touches, the first index all occurrences share
// and the sub-area it names.

#include <set>
#include <string>

#include "rules/engine/iface/identifier.h"

namespace palvexrules_21_0 {

class MetaDatenartVZApp;

struct FeldMengenInfo {
    std::set<std::string> vordrucke;
    int gemeinsamerErsterIndex = 0;  // 0 when the occurrences differ in it
    int usb = -1;                    // -1 when no occurrence names one

    // Throws std::out_of_range for an occurrence without indices and the
    // data kind's exception for an occurrence of an unknown field.
    static FeldMengenInfo beschreibe(const std::set<IdentifierImpl>& menge,
                                     const MetaDatenartVZApp& datenart);

    // The set lies on exactly one form page.
    bool aufEinemVordruck() const { return vordrucke.size() == 1; }
};

}  // namespace palvexrules_21_0

#endif
