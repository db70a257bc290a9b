#include "rules/formats/verifiers/ust_id_nr/belgien_validator.h"

#include <boost/lexical_cast.hpp>

namespace palvexrules_21_0 {

// Nine digits beginning with 2 to 9, or ten beginning with "0" and a digit
// 1 to 9; the last two digits are 97 minus the rest of the number modulo 97.
bool BelgienValidator::pruefe(const std::string& rest) const {
    if (rest.size() == 9) {
        if (zifferWert(rest[0]) < 2) {
            return false;
        }
    } else if (rest.size() == 10) {
        if (rest[0] != '0' || zifferWert(rest[1]) < 1) {
            return false;
        }
    } else {
        return false;
    }
    try {
        const int nummer = zahl(rest.substr(0, rest.size() - 2));
        const int pruefzahl = zahl(rest.substr(rest.size() - 2));
        return pruefzahl == 97 - nummer % 97;
    } catch (const boost::bad_lexical_cast&) {
        return false;
    }
}

}  // namespace palvexrules_21_0
