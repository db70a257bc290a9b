#include "rules/formats/verifiers/ust_id_nr/slowenien_validator.h"

namespace palvexrules_21_0 {

// Eight digits, no leading zero; check digit 11 - s % 11, where 11 is never
// valid and 10 stands for 0.
bool SlowenienValidator::pruefe(const std::string& rest) const {
    if (rest.size() != 8) {
        return false;
    }
    const std::vector<int> d = ziffern(rest);
    if (d[0] == 0) {
        return false;
    }
    const int pruefziffer = 11 - gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2}) % 11;
    if (pruefziffer == 11) {
        return false;
    }
    if (pruefziffer == 10) {
        return d[7] == 0;
    }
    return pruefziffer == d[7];
}

}  // namespace palvexrules_21_0
