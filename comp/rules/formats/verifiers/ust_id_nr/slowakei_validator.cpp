#include "rules/formats/verifiers/ust_id_nr/slowakei_validator.h"

#include <boost/lexical_cast.hpp>

namespace palvexrules_21_0 {

// Ten digits without a leading zero, third digit one of 2, 3, 4, 7, 8, 9,
// the whole number a multiple of 11.
bool SlowakeiValidator::pruefe(const std::string& rest) const {
    if (rest.size() != 10 || std::string("234789").find(rest[2]) == std::string::npos) {
        return false;
    }
    if (!nurZiffern(rest)) {
        return false;
    }
    try {
        const std::int64_t nummer = zahl64(rest);
        return nummer >= 1000000000 && nummer % 11 == 0;
    } catch (const boost::bad_lexical_cast&) {
        return false;
    }
}

}  // namespace palvexrules_21_0
