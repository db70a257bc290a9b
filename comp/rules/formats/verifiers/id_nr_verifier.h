#pragma once
// Verifier of the predefined type "IDNr", the tax identification number of a
// person: 703 not eleven characters, 701 not eleven digits, 702 digit
// repetition rule broken, 704 check digit wrong.

#include "rules/formats/iface/feldtyp_vordefiniert.h"

namespace palvexrules_21_0 {

class IdNrVerifier : public IFeldtypVordefiniert {
public:
    // The one instance of the process.
    static const IdNrVerifier* getInstance();

    int pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace palvexrules_21_0
