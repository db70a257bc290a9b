#include "rules/formats/verifiers/ust_id_nr/frankreich_validator.h"

#include <boost/lexical_cast.hpp>

namespace palvexrules_21_0 {

namespace {

// Value of a key character of the newer form: digits 0 to 9, capitals A to Z
// without I and O 10 to 33; -1 for any other character.
int schluesselWert(char zeichen) {
    static const std::string buchstaben = "ABCDEFGHJKLMNPQRSTUVWXYZ";
    if (zeichen >= '0' && zeichen <= '9') {
        return zeichen - '0';
    }
    const std::size_t stelle = buchstaben.find(zeichen);
    return stelle == std::string::npos ? -1 : static_cast<int>(stelle) + 10;
}

}  // namespace

// Two key characters and the nine-digit SIREN. In the older form the key is
// two digits computed from the SIREN; in the newer form it contains a letter.
bool FrankreichValidator::pruefe(const std::string& rest) const {
    if (rest.size() != 11) {
        return false;
    }
    return pruefeZiffernschluessel(rest) || pruefeBuchstabenschluessel(rest);
}

bool FrankreichValidator::pruefeZiffernschluessel(const std::string& rest) {
    const std::string siren = teil(rest, 2, 10);
    if (!nurZiffern(siren)) {
        return false;
    }
    // A key with a letter is the newer form, common enough not to be an exception.
    int schluessel = 0;
    if (!leseZahl(teil(rest, 0, 1), schluessel)) {
        return false;
    }
    return schluessel == (zahl64(siren) * 100 + 12) % 97;
}

bool FrankreichValidator::pruefeBuchstabenschluessel(const std::string& rest) {
    const int erster = schluesselWert(rest[0]);
    const int zweiter = schluesselWert(rest[1]);
    if (erster < 0 || zweiter < 0) {
        return false;
    }
    int summe = 0;
    if (istZiffer(rest[0])) {
        if (!istBuchstabe(rest[1])) {
            return false;
        }
        summe = zweiter - 10 + 24 * erster;
    } else {
        summe = zweiter - 100 + 34 * erster;
    }
    try {
        const int siren = zahl(teil(rest, 2, 10));
        return summe % 11 == (siren + summe / 11 + 1) % 11;
    } catch (const boost::bad_lexical_cast&) {
        return false;
    }
}

}  // namespace palvexrules_21_0
