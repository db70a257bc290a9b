#include "rules/formats/verifiers/ust_id_nr/ust_id_nr_validator_registry.h"

#include <memory>

#include "rules/formats/verifiers/ust_id_nr/austria_validator.h"
#include "rules/formats/verifiers/ust_id_nr/belgien_validator.h"
#include "rules/formats/verifiers/ust_id_nr/britannien_validator.h"
#include "rules/formats/verifiers/ust_id_nr/bulgarien_validator.h"
#include "rules/formats/verifiers/ust_id_nr/daenemark_validator.h"
#include "rules/formats/verifiers/ust_id_nr/deutschland_validator.h"
#include "rules/formats/verifiers/ust_id_nr/estland_validator.h"
#include "rules/formats/verifiers/ust_id_nr/finnland_validator.h"
#include "rules/formats/verifiers/ust_id_nr/frankreich_validator.h"
#include "rules/formats/verifiers/ust_id_nr/griechenland_validator.h"
#include "rules/formats/verifiers/ust_id_nr/irland_validator.h"
#include "rules/formats/verifiers/ust_id_nr/italien_validator.h"
#include "rules/formats/verifiers/ust_id_nr/kroatien_validator.h"
#include "rules/formats/verifiers/ust_id_nr/lettland_validator.h"
#include "rules/formats/verifiers/ust_id_nr/litauen_validator.h"
#include "rules/formats/verifiers/ust_id_nr/luxemburg_validator.h"
#include "rules/formats/verifiers/ust_id_nr/malta_validator.h"
#include "rules/formats/verifiers/ust_id_nr/niederlande_validator.h"
#include "rules/formats/verifiers/ust_id_nr/polen_validator.h"
#include "rules/formats/verifiers/ust_id_nr/portugal_validator.h"
#include "rules/formats/verifiers/ust_id_nr/rumaenien_validator.h"
#include "rules/formats/verifiers/ust_id_nr/schweden_validator.h"
#include "rules/formats/verifiers/ust_id_nr/slowakei_validator.h"
#include "rules/formats/verifiers/ust_id_nr/slowenien_validator.h"
#include "rules/formats/verifiers/ust_id_nr/spanien_validator.h"
#include "rules/formats/verifiers/ust_id_nr/tschechien_validator.h"
#include "rules/formats/verifiers/ust_id_nr/ungarn_validator.h"
#include "rules/formats/verifiers/ust_id_nr/zypern_validator.h"

namespace palvexrules_21_0 {

namespace {

template <typename Validator>
IUstIdNrValidator* erzeuge() {
    return new Validator();
}

struct LandValidator {
    const char* laenderkuerzel;
    IUstIdNrValidator* (*erzeugen)();
};

// Greece is "EL"; "GR" has no validator.
const LandValidator landValidatoren[] = {
    {"AT", &erzeuge<AustriaValidator>},
    {"BE", &erzeuge<BelgienValidator>},
    {"GB", &erzeuge<BritannienValidator>},
    {"BG", &erzeuge<BulgarienValidator>},
    {"DK", &erzeuge<DaenemarkValidator>},
    {"DE", &erzeuge<DeutschlandValidator>},
    {"EE", &erzeuge<EstlandValidator>},
    {"FI", &erzeuge<FinnlandValidator>},
    {"FR", &erzeuge<FrankreichValidator>},
    {"EL", &erzeuge<GriechenlandValidator>},
    {"IE", &erzeuge<IrlandValidator>},
    {"IT", &erzeuge<ItalienValidator>},
    {"LV", &erzeuge<LettlandValidator>},
    {"LT", &erzeuge<LitauenValidator>},
    {"LU", &erzeuge<LuxemburgValidator>},
    {"MT", &erzeuge<MaltaValidator>},
    {"NL", &erzeuge<NiederlandeValidator>},
    {"PL", &erzeuge<PolenValidator>},
    {"PT", &erzeuge<PortugalValidator>},
    {"RO", &erzeuge<RumaenienValidator>},
    {"SE", &erzeuge<SchwedenValidator>},
    {"SK", &erzeuge<SlowakeiValidator>},
    {"SI", &erzeuge<SlowenienValidator>},
    {"ES", &erzeuge<SpanienValidator>},
    {"CZ", &erzeuge<TschechienValidator>},
    {"HU", &erzeuge<UngarnValidator>},
    {"CY", &erzeuge<ZypernValidator>},
    {"HR", &erzeuge<KroatienValidator>},
};

}  // namespace

UstIdNrValidatorRegistry::~UstIdNrValidatorRegistry() {
    for (auto& eintrag : validatoren) {
        delete eintrag.second;
    }
}

const IUstIdNrValidator* UstIdNrValidatorRegistry::getValidator(std::string laenderkuerzel) {
    const auto gefunden = validatoren.lower_bound(laenderkuerzel);
    if (gefunden != validatoren.end() && gefunden->first == laenderkuerzel) {
        return gefunden->second;
    }
    std::unique_ptr<IUstIdNrValidator> neu(createValidator(laenderkuerzel));
    if (!neu) {
        return nullptr;
    }
    if (!addValidator(laenderkuerzel, neu.get())) {
        return findValidator(laenderkuerzel);
    }
    return neu.release();
}

IUstIdNrValidator* UstIdNrValidatorRegistry::createValidator(std::string laenderkuerzel) {
    for (const LandValidator& land : landValidatoren) {
        if (laenderkuerzel == land.laenderkuerzel) {
            return land.erzeugen();
        }
    }
    return nullptr;
}

const std::vector<std::string>& UstIdNrValidatorRegistry::getLaenderkuerzel() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> alle;
        for (const LandValidator& land : landValidatoren) {
            alle.emplace_back(land.laenderkuerzel);
        }
        return alle;
    }();
    return codes;
}

bool UstIdNrValidatorRegistry::addValidator(const std::string& laenderkuerzel,
                                            IUstIdNrValidator* validator) {
    if (validator == nullptr) {
        return false;
    }
    return validatoren.emplace(laenderkuerzel, validator).second;
}

const IUstIdNrValidator* UstIdNrValidatorRegistry::findValidator(
    const std::string& laenderkuerzel) const {
    const auto gefunden = validatoren.find(laenderkuerzel);
    return gefunden == validatoren.end() ? nullptr : gefunden->second;
}

UstIdNrValidatorRegistry& getUstIdNrValidatoren() {
    static UstIdNrValidatorRegistry registry;
    return registry;
}

}  // namespace palvexrules_21_0
