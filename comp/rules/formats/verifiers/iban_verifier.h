#pragma once
// Verifier of the predefined type "IBAN": 601 malformed, 602 country not
// supported, 603 not the country's layout, 604 check digits wrong.

#include <string>

#include "rules/formats/iface/feldtyp_vordefiniert.h"

namespace palvexrules_21_0 {

class IBANVerifier : public IFeldtypVordefiniert {
public:
    // The one instance of the process.
    static const IBANVerifier* getInstance();

    int pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;

private:
    // The instance is shared by every thread, so the value under check is
    // passed along and never kept.
    static int pruefziffernTest(const std::string& iban);
};

}  // namespace palvexrules_21_0
