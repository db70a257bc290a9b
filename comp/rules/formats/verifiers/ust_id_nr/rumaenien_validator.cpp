#include "rules/formats/verifiers/ust_id_nr/rumaenien_validator.h"

namespace palvexrules_21_0 {

// Five to ten digits, read as ten with leading zeros; check digit
// (10 s) % 11, where 10 stands for 0.
bool RumaenienValidator::pruefe(const std::string& rest) const {
    if (rest.size() < 5 || rest.size() > 10) {
        return false;
    }
    const std::vector<int> d = ziffern(std::string(10 - rest.size(), '0') + rest);
    int pruefziffer = (10 * gewichteteSumme(d, {7, 5, 3, 2, 1, 7, 5, 3, 2})) % 11;
    if (pruefziffer == 10) {
        pruefziffer = 0;
    }
    return pruefziffer == d[9];
}

}  // namespace palvexrules_21_0
