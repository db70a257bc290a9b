/*
 * Checks the form of an e-mail address with one pattern; nothing is looked up.
 */
#include "rules/formats/verifiers/e_mail_verifier.h"

#include <boost/xpressive/xpressive.hpp>

#include "rules/formats/iface/formale_fehler_constants.h"
#include "rules/formats/iface/regex_treffer.h"

namespace palvexrules_21_0 {

namespace xp = boost::xpressive;
using Ids = IFeldtypVordefiniertFehlerIds;

const EMailVerifier* EMailVerifier::getInstance() {
    static const EMailVerifier instanz;
    return &instanz;
}

int EMailVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer*) const {
    // Neither character class holds "@", so exactly one can occur, and the last dot must be
    // followed by two to six letters.
    static const xp::sregex adresse =
        xp::sregex::compile("^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,6}$");
    return passtGanz(wert, adresse) ? Ids::GUELTIG : Ids::EMAIL_UNGUELTIG;
}

}  // namespace palvexrules_21_0
