#pragma once
// Verifier of the predefined type "UStIdNr": the outer form of a VAT
// identification number, then the rule of its country.

#include "rules/formats/iface/feldtyp_vordefiniert.h"

namespace palvexrules_21_0 {

class UStIdNrVerifier : public IFeldtypVordefiniert {
public:
    // The one instance of the process.
    static const UStIdNrVerifier* getInstance();

    // 901 outer form, 902 German length, 903 too short, 904 too long, 905
    // refused by the country's rule or no rule for the code; 0 when valid.
    int pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace palvexrules_21_0
