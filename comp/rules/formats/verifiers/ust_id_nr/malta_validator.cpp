#include "rules/formats/verifiers/ust_id_nr/malta_validator.h"

#include <boost/lexical_cast.hpp>

namespace palvexrules_21_0 {

// Eight digits, the first six at least 100001; the last two are
// 37 - (weighted sum of the first six) % 37.
bool MaltaValidator::pruefe(const std::string& rest) const {
    if (rest.size() != 8) {
        return false;
    }
    try {
        if (zahl(teil(rest, 0, 5)) < 100001) {
            return false;
        }
        const int pruefzahl = zahl(teil(rest, 6, 7));
        const std::vector<int> d = ziffern(teil(rest, 0, 5));
        return 37 - gewichteteSumme(d, {3, 4, 6, 7, 8, 9}) % 37 == pruefzahl;
    } catch (const boost::bad_lexical_cast&) {
        return false;
    }
}

}  // namespace palvexrules_21_0
