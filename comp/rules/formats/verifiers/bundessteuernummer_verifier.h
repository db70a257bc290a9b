#pragma once
// Verifier of the predefined type "Bundessteuernummer": "911608" and seven
// digits, checked like a tax number of state 91 (301 when invalid).

#include "rules/formats/iface/feldtyp_vordefiniert.h"

namespace palvexrules_21_0 {

class BundessteuernummerVerifier : public IFeldtypVordefiniert {
public:
    // The one instance of the process.
    static const BundessteuernummerVerifier* getInstance();

    int pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace palvexrules_21_0
