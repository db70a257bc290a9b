#pragma once
// Error texts of transfer mode: values that were transferred from another
// data kind are described by what the field contains rather than by what
// was entered. Every other text is the default one.

#include <string>

#include "rules/formats/default_fehler_lookup.h"

namespace palvexrules_21_0 {

class DorvFehlerLookup : public DefaultFehlerLookup {
public:
    std::string getFehlertext(const std::string& errorKey, int fehlerId) const override;
    std::string getFormalFehlertext(int fehlerId) const override;
};

}  // namespace palvexrules_21_0
