#pragma once
// Verifier of the predefined type "UStIdNr": the outer form of a VAT
// identification number, then the rule of its country.

#include <array>

#include "rules/formats/iface/feldtyp_vordefiniert.h"

namespace palvexrules_21_0 {

class IUstIdNrValidator;

class UStIdNrVerifier : public IFeldtypVordefiniert {
public:
    // The one instance of the process.
    static const UStIdNrVerifier* getInstance();

    // Takes the validator of every country code from the process-wide
    // registry once, so a check only reads a table that never changes.
    UStIdNrVerifier();

    // 901 outer form, 902 German length, 903 too short, 904 too long, 905
    // refused by the country's rule or no rule for the code; 0 when valid.
    int pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;

private:
    // The registry's validators by their two capital letters, A-Z each; null
    // for a code without one.
    std::array<const IUstIdNrValidator*, 26 * 26> validatoren{};
};

}  // namespace palvexrules_21_0
