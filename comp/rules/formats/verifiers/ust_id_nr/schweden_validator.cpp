#include "rules/formats/verifiers/ust_id_nr/schweden_validator.h"

#include <boost/lexical_cast.hpp>

namespace palvexrules_21_0 {

// Ten digits with a Luhn check digit in the tenth place, then a two-digit
// suffix from 01 to 94.
bool SchwedenValidator::pruefe(const std::string& rest) const {
    if (rest.size() != 12) {
        return false;
    }
    const std::vector<int> d = ziffern(teil(rest, 0, 9));
    if (ergaenzungZehn(luhnSumme(d, 9, true)) != d[9]) {
        return false;
    }
    try {
        const int suffix = zahl(teil(rest, 10, 11));
        return suffix >= 1 && suffix <= 94;
    } catch (const boost::bad_lexical_cast&) {
        return false;
    }
}

}  // namespace palvexrules_21_0
