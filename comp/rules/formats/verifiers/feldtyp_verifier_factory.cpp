/*
 * Maps the name of a predefined type to its verifier. A constant table pairs each name with a
 * function that returns the shared instance, and the factory searches it and calls the function of
 * the matching row. The verifiers belong to their own getInstance methods, so a caller must not
 * delete what it receives.
 */
#include "rules/formats/iface/feldtyp_vordefiniert.h"

#include <stdexcept>

#include "rules/formats/verifiers/bic_verifier.h"
#include "rules/formats/verifiers/bundesfinanzamtsnummer_verifier.h"
#include "rules/formats/verifiers/bundessteuernummer_verifier.h"
#include "rules/formats/verifiers/datum_mmjj_verifier.h"
#include "rules/formats/verifiers/datum_ttmmjj_verifier.h"
#include "rules/formats/verifiers/e_mail_verifier.h"
#include "rules/formats/verifiers/iban_verifier.h"
#include "rules/formats/verifiers/id_nr_verifier.h"
#include "rules/formats/verifiers/laenderkuerzel_verifier.h"
#include "rules/formats/verifiers/steuernummer_verifier.h"
#include "rules/formats/verifiers/ust_id_nr_verifier.h"

namespace palvexrules_21_0 {

namespace {

struct VerifierEintrag {
    const char* typName;
    // A function and not an instance, so that filling the table creates no verifier.
    const IFeldtypVordefiniert* (*instanz)();
};

// Gives every getInstance the same signature: a pointer to a function returning a derived pointer
// does not convert to one returning the base pointer.
template <typename Verifier>
const IFeldtypVordefiniert* instanzVon() {
    return Verifier::getInstance();
}

// Each verifier is created on the first request for its type.
const VerifierEintrag verifierJeTyp[] = {
    {"IDNr", &instanzVon<IdNrVerifier>},
    {"Steuernummer", &instanzVon<SteuernummerVerifier>},
    {"Bundesfinanzamtsnummer", &instanzVon<BundesfinanzamtsnummerVerifier>},
    {"Laenderkuerzel", &instanzVon<LaenderkuerzelVerifier>},
    {"UStIdNr", &instanzVon<UStIdNrVerifier>},
    {"Bundessteuernummer", &instanzVon<BundessteuernummerVerifier>},
    {"EMail", &instanzVon<EMailVerifier>},
    {"IBAN", &instanzVon<IBANVerifier>},
    {"BIC", &instanzVon<BICVerifier>},
    {"DATUM_MMJJ", &instanzVon<DatumMMJJVerifier>},
    {"DATUM_TTMMJJ", &instanzVon<DatumTTMMJJVerifier>},
};

}  // namespace

const FeldtypVerifierFactory& FeldtypVerifierFactory::instance() {
    static const FeldtypVerifierFactory factory;
    return factory;
}

const IFeldtypVordefiniert* FeldtypVerifierFactory::createFeldtypVerifier(
    const std::string& typName) const {
    // Names are compared exactly: "EMail" is found, "Email" is not and ends in the exception.
    for (const VerifierEintrag& eintrag : verifierJeTyp) {
        if (typName == eintrag.typName) {
            return eintrag.instanz();
        }
    }
    throw std::runtime_error("Ung\xFCltiger Vordefinierter Typ");
}

}  // namespace palvexrules_21_0
