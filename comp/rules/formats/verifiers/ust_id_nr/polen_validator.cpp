#include "rules/formats/verifiers/ust_id_nr/polen_validator.h"

namespace palvexrules_21_0 {

// Ten digits; the last is the weighted sum modulo 11, and 10 is never valid.
bool PolenValidator::pruefe(const std::string& rest) const {
    if (rest.size() != 10) {
        return false;
    }
    const std::vector<int> d = ziffern(rest);
    const int rest11 = gewichteteSumme(d, {6, 5, 7, 2, 3, 4, 5, 6, 7}) % 11;
    return rest11 != 10 && rest11 == d[9];
}

}  // namespace palvexrules_21_0
