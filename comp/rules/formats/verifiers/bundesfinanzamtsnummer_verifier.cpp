/*
 * Checks a tax office number by form first and then by asking the definition data whether the
 * number is known; without definition data it accepts every value.
 */
#include "rules/formats/verifiers/bundesfinanzamtsnummer_verifier.h"

#include <boost/xpressive/xpressive.hpp>

#include "rules/engine/iface/defdaten_steuernummer.h"
#include "rules/formats/iface/formale_fehler_constants.h"
#include "rules/formats/iface/regex_treffer.h"

namespace palvexrules_21_0 {

namespace xp = boost::xpressive;
using Ids = IFeldtypVordefiniertFehlerIds;

const BundesfinanzamtsnummerVerifier* BundesfinanzamtsnummerVerifier::getInstance() {
    static const BundesfinanzamtsnummerVerifier instanz;
    return &instanz;
}

int BundesfinanzamtsnummerVerifier::pruefe(const std::string& wert,
                                           const IDefdatenSteuernummer* defdaten) const {
    if (defdaten == nullptr) {
        return Ids::GUELTIG;
    }
    static const xp::sregex vierZiffern = xp::sregex::compile("[0-9]{4}");
    if (!passtGanz(wert, vierZiffern)) {
        return Ids::BUFANR_FORMAT_UNGUELTIG;
    }
    // The four digits checked above keep stoi from throwing, and it reads them as decimal: "0123"
    // is asked as 123.
    if (!defdaten->istBundesfinanzamtsnummerBekannt(std::stoi(wert))) {
        return Ids::BUFANR_UNBEKANNT;
    }
    return Ids::GUELTIG;
}

}  // namespace palvexrules_21_0
