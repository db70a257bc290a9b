#include "rules/formats/verifiers/ust_id_nr/niederlande_validator.h"

#include <boost/lexical_cast.hpp>

namespace palvexrules_21_0 {

// Nine digits, "B" and a two-digit suffix other than 00; the ninth digit is
// the weighted sum of the first eight modulo 11, and 10 is never valid.
bool NiederlandeValidator::pruefe(const std::string& rest) const {
    if (rest.size() != 12 || rest[9] != 'B') {
        return false;
    }
    try {
        if (zahl(teil(rest, 10, 11)) == 0) {
            return false;
        }
    } catch (const boost::bad_lexical_cast&) {
        return false;
    }
    const std::vector<int> d = ziffern(teil(rest, 0, 8));
    const int rest11 = gewichteteSumme(d, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    return rest11 != 10 && rest11 == d[8];
}

}  // namespace palvexrules_21_0
