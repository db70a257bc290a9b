#pragma once
// Verifier of the predefined type "Laenderkuerzel": a country code the
// definition data accept (801 otherwise).

#include "rules/formats/iface/feldtyp_vordefiniert.h"

namespace palvexrules_21_0 {

class LaenderkuerzelVerifier : public IFeldtypVordefiniert {
public:
    // The one instance of the process.
    static const LaenderkuerzelVerifier* getInstance();

    int pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace palvexrules_21_0
