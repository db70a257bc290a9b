/*
 * Checks a month and year in two steps: the pattern fixes the shape and lets the months 00 to 19
 * through, then a text comparison narrows them to 01 to 12.
 */
#include "rules/formats/verifiers/datum_mmjj_verifier.h"

#include <boost/xpressive/xpressive.hpp>

#include "rules/formats/iface/formale_fehler_constants.h"
#include "rules/formats/iface/regex_treffer.h"

namespace palvexrules_21_0 {

namespace xp = boost::xpressive;
using Ids = IFeldtypVordefiniertFehlerIds;

const DatumMMJJVerifier* DatumMMJJVerifier::getInstance() {
    static const DatumMMJJVerifier instanz;
    return &instanz;
}

// Any two-digit year; the month from 01 to 12.
int DatumMMJJVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const xp::sregex monatJahr = xp::sregex::compile("^[0-1][0-9]\\.[0-9]{2}$");
    if (!passtGanz(wert, monatJahr)) {
        return Ids::DATUM_UNGUELTIG;
    }
    const std::string monat = wert.substr(0, 2);
    // Both sides have two digits, so text order equals number order: "12" passes, "13" does not.
    if (monat == "00" || monat >= "13") {
        return Ids::DATUM_UNGUELTIG;
    }
    return Ids::GUELTIG;
}

}  // namespace palvexrules_21_0
