#include "rules/formats/verifiers/ust_id_nr/irland_validator.h"

namespace palvexrules_21_0 {

namespace {

// A to V stand for 1 to 22, W for 0; nothing else is a check letter.
int pruefbuchstabenWert(char zeichen) {
    if (zeichen >= 'A' && zeichen <= 'V') {
        return zeichen - 'A' + 1;
    }
    return zeichen == 'W' ? 0 : -1;
}

}  // namespace

// Seven digits and a check letter for the weighted sum modulo 23.
bool IrlandValidator::pruefe(const std::string& rest) const {
    if (rest.size() != 8) {
        return false;
    }
    const std::vector<int> d = ziffern(teil(rest, 0, 6));
    const int summe = gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2});
    return summe % 23 == pruefbuchstabenWert(rest[7]);
}

}  // namespace palvexrules_21_0
