#include "rules/formats/verifiers/ust_id_nr/zypern_validator.h"

namespace palvexrules_21_0 {

namespace {

// Value of a digit in an even place of the Cypriot sum; -1 for a non-digit.
int geradeStelleWert(int ziffer) {
    static const int werte[10] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
    return ziffer >= 0 && ziffer <= 9 ? werte[ziffer] : -1;
}

}  // namespace

// Eight digits, not beginning with "12", and a check letter A to Z for the
// sum modulo 26.
bool ZypernValidator::pruefe(const std::string& rest) const {
    if (rest.size() != 9) {
        return false;
    }
    const std::vector<int> d = ziffern(teil(rest, 0, 7));
    if (d[0] == 1 && d[1] == 2) {
        return false;
    }
    const int summe = geradeStelleWert(d[0]) + geradeStelleWert(d[2]) + geradeStelleWert(d[4]) +
                      geradeStelleWert(d[6]) + d[1] + d[3] + d[5] + d[7];
    return static_cast<unsigned char>(rest[8]) == 65 + summe % 26;
}

}  // namespace palvexrules_21_0
