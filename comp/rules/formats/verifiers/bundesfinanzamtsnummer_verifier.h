#pragma once
// Verifier of the predefined type "Bundesfinanzamtsnummer": four digits (201)
// naming a tax office the definition data know (202).

#include "rules/formats/iface/feldtyp_vordefiniert.h"

namespace palvexrules_21_0 {

class BundesfinanzamtsnummerVerifier : public IFeldtypVordefiniert {
public:
    // The one instance of the process.
    static const BundesfinanzamtsnummerVerifier* getInstance();

    int pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace palvexrules_21_0
