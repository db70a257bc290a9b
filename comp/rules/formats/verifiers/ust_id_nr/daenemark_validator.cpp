#include "rules/formats/verifiers/ust_id_nr/daenemark_validator.h"

namespace palvexrules_21_0 {

// Eight digits, no leading zero, weighted sum divisible by 11.
bool DaenemarkValidator::pruefe(const std::string& rest) const {
    if (rest.size() != 8) {
        return false;
    }
    const std::vector<int> d = ziffern(rest);
    if (d[0] == 0) {
        return false;
    }
    return gewichteteSumme(d, {2, 7, 6, 5, 4, 3, 2, 1}) % 11 == 0;
}

}  // namespace palvexrules_21_0
