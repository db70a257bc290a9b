#include "rules/formats/verifiers/ust_id_nr/litauen_validator.h"

namespace palvexrules_21_0 {

// Nine digits for legal persons, twelve for temporary taxpayers; the digit
// before the check digit is 1. The check digit may come from either of two
// weighted sums: the second is tried whenever the first does not give it.
bool LitauenValidator::pruefe(const std::string& rest) const {
    const std::vector<int> d = ziffern(rest);
    if (rest.size() == 9) {
        if (d[7] != 1) {
            return false;
        }
        if (gewichteteSumme(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 11 == d[8]) {
            return true;
        }
        return (gewichteteSumme(d, {3, 4, 5, 6, 7, 8, 9, 1}) % 11) % 10 == d[8];
    }
    if (rest.size() == 12) {
        if (d[10] != 1) {
            return false;
        }
        if (gewichteteSumme(d, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2}) % 11 == d[11]) {
            return true;
        }
        return (gewichteteSumme(d, {3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4}) % 11) % 10 == d[11];
    }
    return false;
}

}  // namespace palvexrules_21_0
