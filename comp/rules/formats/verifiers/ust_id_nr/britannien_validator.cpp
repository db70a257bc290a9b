#include "rules/formats/verifiers/ust_id_nr/britannien_validator.h"

#include <boost/lexical_cast.hpp>

namespace palvexrules_21_0 {

namespace {

bool liegtZwischen(int wert, int von, int bis) {
    return wert >= von && wert <= bis;
}

// Government departments "GD000" to "GD499" and health authorities "HA500"
// to "HA999".
bool istBehoerdennummer(const std::string& rest, int nummer) {
    const std::string kennung = rest.substr(0, 2);
    return (kennung == "GD" && liegtZwischen(nummer, 0, 499)) ||
           (kennung == "HA" && liegtZwischen(nummer, 500, 999));
}

}  // namespace

// Five characters for authorities; nine digits (twelve with a branch suffix
// other than 000) whose weighted sum is a multiple of 97, or of 97 after
// adding 55 for the newer number block. Each kind of sum excludes its own
// ranges of the first seven digits.
bool BritannienValidator::pruefe(const std::string& rest) const {
    try {
        if (rest.size() == 5) {
            return istBehoerdennummer(rest, zahl(teil(rest, 2, 4)));
        }
        if (rest.size() != 9 && rest.size() != 12) {
            return false;
        }
        if (rest.size() == 12 && zahl(teil(rest, 9, 11)) == 0) {
            return false;
        }
        if (zahl(teil(rest, 0, 8)) == 0) {
            return false;
        }
        const std::vector<int> d = ziffern(teil(rest, 0, 8));
        const int summe = gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2, 10, 1});
        const int block = zahl(teil(rest, 0, 6));
        if (summe % 97 == 0) {
            return !liegtZwischen(block, 100000, 999999) &&
                   !liegtZwischen(block, 9490001, 9700000) &&
                   !liegtZwischen(block, 9990001, 9999999);
        }
        if ((summe + 55) % 97 == 0) {
            return !liegtZwischen(block, 1, 1000000);
        }
        return false;
    } catch (const boost::bad_lexical_cast&) {
        return false;
    }
}

}  // namespace palvexrules_21_0
