#include "rules/formats/verifiers/bundessteuernummer_verifier.h"

#include <boost/xpressive/xpressive.hpp>

#include "rules/formats/iface/formale_fehler_constants.h"
#include "rules/formats/verifiers/steuernummer_verifier.h"

namespace palvexrules_21_0 {

namespace xp = boost::xpressive;
using Ids = IFeldtypVordefiniertFehlerIds;

const BundessteuernummerVerifier* BundessteuernummerVerifier::getInstance() {
    static const BundessteuernummerVerifier instanz;
    return &instanz;
}

// The pattern has no groups, so no tax office is asked for: the federal
// number is accepted as an office of its own, and the definition data of
// state 91 decide district, excluded numbers and check digit.
int BundessteuernummerVerifier::pruefe(const std::string& wert,
                                       const IDefdatenSteuernummer* defdaten) const {
    static const xp::sregex muster = xp::sregex::compile("911608[0-9]{7}");
    const int ergebnis =
        SteuernummerVerifier::getInstance()->pruefeSteuernummer(wert, defdaten, muster, true);
    return ergebnis == Ids::GUELTIG ? Ids::GUELTIG : Ids::BUNDESSTEUERNUMMER_UNGUELTIG;
}

}  // namespace palvexrules_21_0
