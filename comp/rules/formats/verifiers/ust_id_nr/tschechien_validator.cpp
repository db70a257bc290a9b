#include "rules/formats/verifiers/ust_id_nr/tschechien_validator.h"

#include <boost/lexical_cast.hpp>

#include "rules/formats/verifiers/ust_id_nr/eingebettetes_datum.h"
#include "util/clock.h"

namespace palvexrules_21_0 {

namespace {

// The text yyMMdd of a birth number's leading six digits, where women's
// months carry 50 more; empty when the month cannot be one.
std::string geburtsdatum(const std::string& rest, int monat) {
    if (monat > 12) {
        monat -= 50;
    }
    if (monat < 1 || monat > 99) {
        return std::string();
    }
    return rest.substr(0, 2) + (monat < 10 ? "0" : "") + std::to_string(monat) + rest.substr(4, 2);
}

}  // namespace

// Eight digits for legal persons; nine for individuals (birth number before
// 1954, or a special number beginning with 6); ten for birth numbers from
// 1954 on, which are multiples of 11.
bool TschechienValidator::pruefe(const std::string& rest) const {
    switch (rest.size()) {
        case 8:
            return pruefeJuristischePerson(rest);
        case 9:
            return pruefeGeburtsnummerNeunstellig(rest) || pruefeSondernummer(rest);
        case 10:
            return pruefeGeburtsnummerZehnstellig(rest);
        default:
            return false;
    }
}

bool TschechienValidator::pruefeJuristischePerson(const std::string& rest) {
    const std::vector<int> d = ziffern(rest);
    if (d[0] == 9) {
        return false;
    }
    const int pruefziffer = (11 - gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2}) % 11) % 10;
    return pruefziffer == d[7];
}

bool TschechienValidator::pruefeGeburtsnummerNeunstellig(const std::string& rest) {
    try {
        const int jahr = zahl(teil(rest, 0, 1));
        const int monat = zahl(teil(rest, 2, 3));
        zahl(teil(rest, 6, 8));
        if (jahr > 53) {
            return false;
        }
        const std::string datum = geburtsdatum(rest, monat);
        return !datum.empty() && eingebettetesDatumGueltig(datum, "yyMMdd");
    } catch (const boost::bad_lexical_cast&) {
        return false;
    }
}

bool TschechienValidator::pruefeSondernummer(const std::string& rest) {
    if (rest[0] != '6') {
        return false;
    }
    const std::vector<int> d = ziffern(teil(rest, 1, 8));
    const int t = 11 - gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2}) % 11;
    int erwartet = 0;
    if (t >= 1 && t <= 9) {
        erwartet = 9 - t;
    } else if (t == 10) {
        erwartet = 9;
    } else if (t == 11) {
        erwartet = 8;
    } else {
        return false;
    }
    return erwartet == d[7];
}

bool TschechienValidator::pruefeGeburtsnummerZehnstellig(const std::string& rest) {
    if (!nurZiffern(rest)) {
        return false;
    }
    try {
        if (zahl64(rest) % 11 != 0) {
            return false;
        }
        const int jahr = zahl(teil(rest, 0, 1));
        const int monat = zahl(teil(rest, 2, 3));
        // Ten-digit birth numbers exist from 1954 on; a year after this
        // year's two digits and before 54 cannot have been issued yet.
        const int diesesJahr = kivo::util::now().year % 100;
        if (jahr > diesesJahr && jahr < 54) {
            return false;
        }
        const std::string datum = geburtsdatum(rest, monat);
        if (datum.empty() || !eingebettetesDatumGueltig(datum, "yyMMdd")) {
            return false;
        }
        const int summe = zahl(teil(rest, 0, 1)) + zahl(teil(rest, 2, 3)) + zahl(teil(rest, 4, 5)) +
                          zahl(teil(rest, 6, 7)) + zahl(teil(rest, 8, 9));
        return summe % 11 == 0;
    } catch (const boost::bad_lexical_cast&) {
        return false;
    }
}

}  // namespace palvexrules_21_0
