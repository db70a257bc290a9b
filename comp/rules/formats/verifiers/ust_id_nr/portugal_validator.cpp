#include "rules/formats/verifiers/ust_id_nr/portugal_validator.h"

namespace palvexrules_21_0 {

// Nine digits; check digit 11 - s % 11, where 10 and 11 both stand for 0.
bool PortugalValidator::pruefe(const std::string& rest) const {
    if (rest.size() != 9) {
        return false;
    }
    const std::vector<int> d = ziffern(rest);
    int pruefziffer = 11 - gewichteteSumme(d, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    if (pruefziffer == 10 || pruefziffer == 11) {
        pruefziffer = 0;
    }
    return pruefziffer == d[8];
}

}  // namespace palvexrules_21_0
