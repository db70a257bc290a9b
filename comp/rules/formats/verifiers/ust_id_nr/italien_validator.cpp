#include "rules/formats/verifiers/ust_id_nr/italien_validator.h"

#include <boost/lexical_cast.hpp>

namespace palvexrules_21_0 {

namespace {

// Tax office numbers (characters 8 to 10) that exist besides 001 to 100.
bool istAmtsnummer(int amt) {
    return (amt >= 1 && amt <= 100) || amt == 120 || amt == 121 || amt == 888 || amt == 999;
}

}  // namespace

// Eleven digits with a known tax office in places 8 to 10; Luhn check digit.
bool ItalienValidator::pruefe(const std::string& rest) const {
    if (rest.size() != 11) {
        return false;
    }
    try {
        if (!istAmtsnummer(zahl(teil(rest, 7, 9)))) {
            return false;
        }
    } catch (const boost::bad_lexical_cast&) {
        return false;
    }
    const std::vector<int> d = ziffern(rest);
    return ergaenzungZehn(luhnSumme(d, 10, false)) == d[10];
}

}  // namespace palvexrules_21_0
