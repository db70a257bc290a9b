#include "rules/formats/verifiers/ust_id_nr/finnland_validator.h"

namespace palvexrules_21_0 {

// Eight digits; check digit 11 - s % 11, where 10 is never valid and 11 is 0.
bool FinnlandValidator::pruefe(const std::string& rest) const {
    if (rest.size() != 8) {
        return false;
    }
    const std::vector<int> d = ziffern(rest);
    int pruefziffer = 11 - gewichteteSumme(d, {7, 9, 10, 5, 8, 4, 2}) % 11;
    if (pruefziffer == 10) {
        return false;
    }
    if (pruefziffer == 11) {
        pruefziffer = 0;
    }
    return pruefziffer == d[7];
}

}  // namespace palvexrules_21_0
