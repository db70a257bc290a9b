#include "rules/formats/verifiers/ust_id_nr/estland_validator.h"

namespace palvexrules_21_0 {

// Nine digits beginning with "10"; weights 3, 7, 1 repeated, the ninth digit
// completes the sum to a multiple of ten.
bool EstlandValidator::pruefe(const std::string& rest) const {
    if (rest.size() != 9) {
        return false;
    }
    const std::vector<int> d = ziffern(rest);
    if (d[0] != 1 || d[1] != 0) {
        return false;
    }
    const int summe = gewichteteSumme(d, {3, 7, 1, 3, 7, 1, 3, 7});
    return ergaenzungZehn(summe) == d[8];
}

}  // namespace palvexrules_21_0
