#include "rules/formats/verifiers/ust_id_nr/luxemburg_validator.h"

#include <boost/lexical_cast.hpp>

namespace palvexrules_21_0 {

// Eight digits: the last two are the first six modulo 89.
bool LuxemburgValidator::pruefe(const std::string& rest) const {
    if (rest.size() != 8) {
        return false;
    }
    try {
        return zahl(teil(rest, 0, 5)) % 89 == zahl(teil(rest, 6, 7));
    } catch (const boost::bad_lexical_cast&) {
        return false;
    }
}

}  // namespace palvexrules_21_0
