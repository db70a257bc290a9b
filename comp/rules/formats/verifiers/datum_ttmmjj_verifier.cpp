/*
 * Checks a date in the shape "TT.MM.JJ": the pattern fixes the positions of day, month and year,
 * then the day is held against the length of its month and last the month against 01 to 12. All
 * failures give the same id, so the order of these checks does not show in the result.
 */
#include "rules/formats/verifiers/datum_ttmmjj_verifier.h"

#include <boost/xpressive/xpressive.hpp>

#include "rules/formats/iface/formale_fehler_constants.h"
#include "rules/formats/iface/vordefinierte_feldtypen.h"
#include "rules/formats/iface/regex_treffer.h"

namespace palvexrules_21_0 {

namespace xp = boost::xpressive;
using Ids = IFeldtypVordefiniertFehlerIds;

const DatumTTMMJJVerifier* DatumTTMMJJVerifier::getInstance() {
    static const DatumTTMMJJVerifier instanz;
    return &instanz;
}

// Day and month compare as two-digit texts. Every two-digit year divisible
// by 4, "00" included, counts as a leap year.
int DatumTTMMJJVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const xp::sregex datum = xp::sregex::compile("^[0-3][0-9]\\.[0-1][0-9]\\.[0-9]{2}$");
    if (!passtGanz(wert, datum)) {
        return Ids::DATUM_UNGUELTIG;
    }
    const std::string tag = wert.substr(0, 2);
    const std::string monat = wert.substr(3, 2);
    // Cannot throw, since the pattern has already ensured two digits here.
    const int jahr = std::stoi(wert.substr(6, 2));
    if (tag == "00") {
        return Ids::DATUM_UNGUELTIG;
    }
    if (monat == "02") {
        // For "29.02.13", 13 % 4 is 1 and the day is refused; for "29.02.12" the remainder is 0
        // and it passes.
        if (tag >= "30" || (tag == "29" && jahr % 4 != 0)) {
            return Ids::DATUM_UNGUELTIG;
        }
    } else if (std::string(VerifierKonstanten::monateMit30Tagen).find(monat) != std::string::npos) {
        if (tag >= "31") {
            return Ids::DATUM_UNGUELTIG;
        }
    } else if (tag >= "32") {
        return Ids::DATUM_UNGUELTIG;
    }
    if (monat == "00" || monat >= "13") {
        return Ids::DATUM_UNGUELTIG;
    }
    return Ids::GUELTIG;
}

}  // namespace palvexrules_21_0
