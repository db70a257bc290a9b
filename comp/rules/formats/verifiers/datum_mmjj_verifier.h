#pragma once
// Verifier of the predefined type "DATUM_MMJJ", a month written "MM.JJ" (401 when invalid).

#include "rules/formats/iface/feldtyp_vordefiniert.h"

namespace palvexrules_21_0 {

class DatumMMJJVerifier : public IFeldtypVordefiniert {
public:
    // The one instance of the process.
    static const DatumMMJJVerifier* getInstance();

    int pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace palvexrules_21_0
