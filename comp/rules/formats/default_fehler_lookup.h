#pragma once
// The texts of formal errors (by formal id) and of predefined-type errors
// (by error key and verifier id).

#include <string>

#include "rules/formats/iface/formale_fehler_constants.h"

namespace palvexrules_21_0 {

class DefaultFehlerLookup : public IFeldtypVordefiniertFehlerIds, public IFormaleFehlerConstants {
public:
    ~DefaultFehlerLookup() override = default;

    // "" for id 0, the verifier text of (key, id) otherwise; an unknown
    // combination throws std::runtime_error.
    virtual std::string getFehlertext(const std::string& errorKey, int fehlerId) const;

    // "" for id 0, the text of ids 1 to 68; any other id throws
    // std::runtime_error.
    virtual std::string getFormalFehlertext(int fehlerId) const;
};

// The process-wide lookup of ordinary checks.
const DefaultFehlerLookup& getDefaultFehlerLookup();

// The process-wide lookup of transfer mode (a DorvFehlerLookup). Defined
// beside DorvFehlerLookup, which owns that instance.
const DefaultFehlerLookup& getDorvFehlerLookup();

}  // namespace palvexrules_21_0
