#include "rules/formats/verifiers/ust_id_nr/austria_validator.h"

namespace palvexrules_21_0 {

// "U" and eight digits; Luhn sum over the first seven digits plus 4, the
// eighth completes it to a multiple of ten.
bool AustriaValidator::pruefe(const std::string& rest) const {
    if (rest.size() != 9 || rest[0] != 'U') {
        return false;
    }
    const std::vector<int> d = ziffern(teil(rest, 1, 8));
    const int summe = luhnSumme(d, 7, false) + 4;
    return ergaenzungZehn(summe) == d[7];
}

}  // namespace palvexrules_21_0
