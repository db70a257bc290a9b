#include "rules/formats/verifiers/ust_id_nr/bulgarien_validator.h"

#include <boost/lexical_cast.hpp>

#include "rules/formats/verifiers/ust_id_nr/eingebettetes_datum.h"

namespace palvexrules_21_0 {

namespace {

// Ten-digit numbers of natural persons carry their birth date; months 21 to
// 32 and 41 to 52 mark births before 1900 and after 1999.
bool istPersonennummer(const std::vector<int>& d) {
    int monat = 10 * d[2] + d[3];
    if (monat >= 21 && monat <= 32) {
        monat -= 20;
    } else if (monat >= 41 && monat <= 52) {
        monat -= 40;
    } else if (monat < 1 || monat > 12) {
        return false;
    }
    const std::string datum = std::to_string(d[0]) + std::to_string(d[1]) +
                              (monat < 10 ? "0" : "") + std::to_string(monat) +
                              std::to_string(d[4]) + std::to_string(d[5]);
    return eingebettetesDatumGueltig(datum, "yyMMdd");
}

}  // namespace

// Nine digits for legal persons; ten digits for natural persons (with birth
// date), foreigners or others, each kind with its own check digit.
bool BulgarienValidator::pruefe(const std::string& rest) const {
    const std::vector<int> d = ziffern(rest);
    if (rest.size() == 9) {
        const int erste = gewichteteSumme(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 11;
        if (erste != 10) {
            return erste == d[8];
        }
        int zweite = gewichteteSumme(d, {3, 4, 5, 6, 7, 8, 9, 10}) % 11;
        if (zweite == 10) {
            zweite = 0;
        }
        return zweite == d[8];
    }
    if (rest.size() != 10) {
        return false;
    }
    if (istPersonennummer(d)) {
        int pruefziffer = gewichteteSumme(d, {2, 4, 8, 5, 10, 9, 7, 3, 6}) % 11;
        if (pruefziffer == 10) {
            pruefziffer = 0;
        }
        if (pruefziffer == d[9]) {
            return true;
        }
    }
    if (gewichteteSumme(d, {21, 19, 17, 13, 11, 9, 7, 3, 1}) % 10 == d[9]) {
        return true;
    }
    int pruefziffer = 11 - gewichteteSumme(d, {4, 3, 2, 7, 6, 5, 4, 3, 2}) % 11;
    if (pruefziffer == 11) {
        pruefziffer = 0;
    }
    return pruefziffer != 10 && pruefziffer == d[9];
}

}  // namespace palvexrules_21_0
