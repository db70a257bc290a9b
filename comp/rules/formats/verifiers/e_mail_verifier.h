#pragma once
// Verifier of the predefined type "EMail" (501 when malformed).

#include "rules/formats/iface/feldtyp_vordefiniert.h"

namespace palvexrules_21_0 {

class EMailVerifier : public IFeldtypVordefiniert {
public:
    // The one instance of the process.
    static const EMailVerifier* getInstance();

    int pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace palvexrules_21_0
