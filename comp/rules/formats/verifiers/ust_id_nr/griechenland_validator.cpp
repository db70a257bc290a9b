#include "rules/formats/verifiers/ust_id_nr/griechenland_validator.h"

namespace palvexrules_21_0 {

// Nine digits; powers of two as weights, (s % 11) % 10 is the check digit.
bool GriechenlandValidator::pruefe(const std::string& rest) const {
    if (rest.size() != 9) {
        return false;
    }
    const std::vector<int> d = ziffern(rest);
    const int summe = gewichteteSumme(d, {256, 128, 64, 32, 16, 8, 4, 2});
    return (summe % 11) % 10 == d[8];
}

}  // namespace palvexrules_21_0
