#pragma once
// Verifier of the predefined type "BIC": 101 when malformed, 102 when its
// country is not supported.

#include "rules/formats/iface/feldtyp_vordefiniert.h"

namespace palvexrules_21_0 {

class BICVerifier : public IFeldtypVordefiniert {
public:
    // The one instance of the process.
    static const BICVerifier* getInstance();

    int pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace palvexrules_21_0
