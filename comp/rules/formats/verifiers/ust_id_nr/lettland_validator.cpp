#include "rules/formats/verifiers/ust_id_nr/lettland_validator.h"

#include <boost/lexical_cast.hpp>

#include "rules/formats/verifiers/ust_id_nr/eingebettetes_datum.h"

namespace palvexrules_21_0 {

// Eleven characters: a legal person's number with a check digit, or a
// natural person's number beginning with the birth date (no check digit).
bool LettlandValidator::pruefe(const std::string& rest) const {
    if (rest.size() != 11) {
        return false;
    }
    return pruefeJuristischePerson(rest) || pruefeNatuerlichePerson(rest);
}

bool LettlandValidator::pruefeJuristischePerson(const std::string& rest) {
    const std::vector<int> d = ziffern(rest);
    const int pruefziffer = 3 - gewichteteSumme(d, {9, 1, 4, 8, 3, 10, 2, 5, 7, 6}) % 11;
    if (pruefziffer == -1) {
        return false;
    }
    return d[10] == pruefziffer || d[10] == pruefziffer + 11;
}

bool LettlandValidator::pruefeNatuerlichePerson(const std::string& rest) {
    if (!eingebettetesDatumGueltig(teil(rest, 0, 5), "ddMMyy")) {
        return false;
    }
    try {
        zahl(teil(rest, 6, 10));
        return true;
    } catch (const boost::bad_lexical_cast&) {
        return false;
    }
}

}  // namespace palvexrules_21_0
