#include "rules/formats/iface/feldtyp_vordefiniert.h"

#include <gtest/gtest.h>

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

struct Typ {
    const char* name;
    const IFeldtypVordefiniert* verifier;
};

TEST(FeldtypVerifierFactoryTest, EachTypeHasItsOneVerifier) {
    const Typ typen[] = {
        {"IDNr", IdNrVerifier::getInstance()},
        {"Steuernummer", SteuernummerVerifier::getInstance()},
        {"Bundesfinanzamtsnummer", BundesfinanzamtsnummerVerifier::getInstance()},
        {"Laenderkuerzel", LaenderkuerzelVerifier::getInstance()},
        {"UStIdNr", UStIdNrVerifier::getInstance()},
        {"Bundessteuernummer", BundessteuernummerVerifier::getInstance()},
        {"EMail", EMailVerifier::getInstance()},
        {"IBAN", IBANVerifier::getInstance()},
        {"BIC", BICVerifier::getInstance()},
        {"DATUM_MMJJ", DatumMMJJVerifier::getInstance()},
        {"DATUM_TTMMJJ", DatumTTMMJJVerifier::getInstance()},
    };
    const FeldtypVerifierFactory& factory = FeldtypVerifierFactory::instance();
    for (const Typ& typ : typen) {
        EXPECT_EQ(factory.createFeldtypVerifier(typ.name), typ.verifier) << typ.name;
        EXPECT_EQ(factory.createFeldtypVerifier(typ.name), factory.createFeldtypVerifier(typ.name));
    }
}

TEST(FeldtypVerifierFactoryTest, UnknownTypeNameThrows) {
    for (const char* name : {"", "idnr", "Email", "DATUM_JJ", "IBAN "}) {
        try {
            FeldtypVerifierFactory::instance().createFeldtypVerifier(name);
            FAIL() << name;
        } catch (const std::runtime_error& fehler) {
            EXPECT_STREQ(fehler.what(), "Ung\xFCltiger Vordefinierter Typ");
        }
    }
}

// Only the tax-number verifier converts; all others hand back the value.
TEST(FeldtypVerifierFactoryTest, OtherVerifiersDoNotConvert) {
    for (const char* name : {"IDNr", "Bundesfinanzamtsnummer", "Laenderkuerzel", "UStIdNr",
                             "Bundessteuernummer", "EMail", "IBAN", "BIC", "DATUM_MMJJ",
                             "DATUM_TTMMJJ"}) {
        const IFeldtypVordefiniert* verifier =
            FeldtypVerifierFactory::instance().createFeldtypVerifier(name);
        for (const char* wert : {"93/815/08155@28", "2893081508155", ""}) {
            const auto unveraendert = std::make_pair(std::string(wert), std::string());
            EXPECT_EQ(verifier->convertToIntern(wert, nullptr), unveraendert) << name;
            EXPECT_EQ(verifier->convertToOberflaeche(wert, nullptr), unveraendert) << name;
        }
    }
}

}  // namespace
}  // namespace palvexrules_21_0
