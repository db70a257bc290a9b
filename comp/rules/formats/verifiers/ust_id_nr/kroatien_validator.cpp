#include "rules/formats/verifiers/ust_id_nr/kroatien_validator.h"

namespace palvexrules_21_0 {

// Eleven digits, ISO 7064 MOD 11,10 check digit last.
bool KroatienValidator::pruefe(const std::string& rest) const {
    if (rest.size() != 11) {
        return false;
    }
    const std::vector<int> d = ziffern(rest);
    return mod11_10Pruefziffer(d, 10) == d[10];
}

}  // namespace palvexrules_21_0
