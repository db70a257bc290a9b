#include "rules/formats/verifiers/ust_id_nr/deutschland_validator.h"

namespace palvexrules_21_0 {

// Nine digits, no leading zero, ISO 7064 MOD 11,10 check digit last.
bool DeutschlandValidator::pruefe(const std::string& rest) const {
    if (rest.size() != 9) {
        return false;
    }
    const std::vector<int> d = ziffern(rest);
    if (d[0] == 0) {
        return false;
    }
    return mod11_10Pruefziffer(d, 8) == d[8];
}

}  // namespace palvexrules_21_0
