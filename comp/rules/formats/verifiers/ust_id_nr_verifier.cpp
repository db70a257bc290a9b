#include "rules/formats/verifiers/ust_id_nr_verifier.h"

#include <boost/xpressive/xpressive.hpp>

#include "rules/formats/iface/formale_fehler_constants.h"
#include "rules/formats/verifiers/ust_id_nr/ust_id_nr_validator_registry.h"

namespace palvexrules_21_0 {

namespace xp = boost::xpressive;
using Ids = IFeldtypVordefiniertFehlerIds;

const UStIdNrVerifier* UStIdNrVerifier::getInstance() {
    static const UStIdNrVerifier instanz;
    return &instanz;
}

int UStIdNrVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const xp::sregex format = xp::sregex::compile("[A-Z]{2}[a-zA-Z0-9]*");
    if (!xp::regex_match(wert, format)) {
        return Ids::USTIDNR_FORMAT_UNGUELTIG;
    }
    const std::string laenderkuerzel = wert.substr(0, 2);
    const std::string rest = wert.substr(2);
    if (laenderkuerzel == "DE") {
        if (rest.size() != 9) {
            return Ids::USTIDNR_LAENGE_DEUTSCHLAND;
        }
    } else if (rest.size() < 5) {
        return Ids::USTIDNR_ZU_KURZ;
    } else if (rest.size() > 12) {
        return Ids::USTIDNR_ZU_LANG;
    }
    const IUstIdNrValidator* validator = getUstIdNrValidatoren().getValidator(laenderkuerzel);
    if (validator == nullptr || !validator->pruefe(rest)) {
        return Ids::USTIDNR_UNGUELTIG;
    }
    return Ids::GUELTIG;
}

}  // namespace palvexrules_21_0
