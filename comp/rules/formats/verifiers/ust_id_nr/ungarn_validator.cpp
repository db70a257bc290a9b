#include "rules/formats/verifiers/ust_id_nr/ungarn_validator.h"

namespace palvexrules_21_0 {

// Eight digits; weights 9, 7, 3, 1 repeated, the last digit completes the sum
// to a multiple of ten.
bool UngarnValidator::pruefe(const std::string& rest) const {
    if (rest.size() != 8) {
        return false;
    }
    const std::vector<int> d = ziffern(rest);
    const int einer = gewichteteSumme(d, {9, 7, 3, 1, 9, 7, 3}) % 10;
    const int pruefziffer = einer == 0 ? 0 : 10 - einer;
    return pruefziffer == d[7];
}

}  // namespace palvexrules_21_0
