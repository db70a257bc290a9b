#pragma once
// Verifier of the predefined type "DATUM_TTMMJJ", a date written "TT.MM.JJ" (401 when invalid).

#include "rules/formats/iface/feldtyp_vordefiniert.h"

namespace palvexrules_21_0 {

class DatumTTMMJJVerifier : public IFeldtypVordefiniert {
public:
    // The one instance of the process.
    static const DatumTTMMJJVerifier* getInstance();

    int pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace palvexrules_21_0
