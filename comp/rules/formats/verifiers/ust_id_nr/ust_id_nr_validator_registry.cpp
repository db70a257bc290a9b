/*
 * Hands out one shared validator per country code, creating it on first use. The map validatoren
 * owns the objects and is read and changed under the mutex sperre while the registry is in use;
 * veroeffentlicht holds a second, atomic pointer per table row so that later lookups need no lock.
 * A lookup goes from the code to its row, then to the atomic slot, then under the lock to the map
 * and last to the table's factory. Validators added from outside enter the same map and take
 * precedence if they come before the first lookup of their code.
 */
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

// Gives each validator class a plain function of the same signature, so the table can hold them
// all as pointers. The caller owns the new object.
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

// zeileVon scans up to this count: with fewer rows it would read past the table, with more it
// would miss the last ones.
static_assert(sizeof(landValidatoren) / sizeof(landValidatoren[0]) == UstIdNrValidatorRegistry::ANZAHL_LAENDER,
              "one slot per country validator");

// The code's row in the table, or -1 for a code without a validator. Every
// code of the table has two letters.
int zeileVon(const std::string& laenderkuerzel) {
    // The length check must come before the two characters are compared. The comparison is
    // case-sensitive: "AT" gives row 0, "at" gives -1.
    if (laenderkuerzel.size() != 2) {
        return -1;
    }
    for (std::size_t zeile = 0; zeile < UstIdNrValidatorRegistry::ANZAHL_LAENDER; ++zeile) {
        const char* kuerzel = landValidatoren[zeile].laenderkuerzel;
        if (laenderkuerzel[0] == kuerzel[0] && laenderkuerzel[1] == kuerzel[1]) {
            return static_cast<int>(zeile);
        }
    }
    return -1;
}

}  // namespace

// Pointers handed out earlier are invalid from here on. Only the map's entries are deleted, as the
// atomic slots point to the same objects.
UstIdNrValidatorRegistry::~UstIdNrValidatorRegistry() {
    for (auto& eintrag : validatoren) {
        delete eintrag.second;
    }
}

const IUstIdNrValidator* UstIdNrValidatorRegistry::getValidator(std::string laenderkuerzel) {
    const int zeile = zeileVon(laenderkuerzel);
    if (zeile >= 0) {
        // The acquire load pairs with the release store below, so a thread that sees the pointer
        // also sees the fully built validator.
        const IUstIdNrValidator* bekannt =
            veroeffentlicht[static_cast<std::size_t>(zeile)].load(std::memory_order_acquire);
        if (bekannt != nullptr) {
            return bekannt;
        }
    }
    const std::lock_guard<std::mutex> gesperrt(sperre);
    // Looked up again under the lock, since another thread may have created the validator in the
    // meantime or addValidator may have stored one. Without this, two threads could each create
    // one for the same code.
    const IUstIdNrValidator* validator = gespeicherterValidator(laenderkuerzel);
    if (validator == nullptr) {
        std::unique_ptr<IUstIdNrValidator> neu(createValidator(laenderkuerzel));
        if (!neu) {
            // An unknown code is not remembered, so asking for it again takes the lock again.
            return nullptr;
        }
        // Stored before release(), so that the unique_ptr still deletes the validator if the
        // insertion throws.
        speichere(laenderkuerzel, neu.get());
        validator = neu.release();
    }
    // Also publishes a validator that came from addValidator, which leaves the slot alone. Codes
    // outside the table have no slot and are served from the map under the lock.
    if (zeile >= 0) {
        veroeffentlicht[static_cast<std::size_t>(zeile)].store(validator, std::memory_order_release);
    }
    return validator;
}

// Makes a new object on every call and does not store it; the caller must delete it.
IUstIdNrValidator* UstIdNrValidatorRegistry::createValidator(std::string laenderkuerzel) {
    const int zeile = zeileVon(laenderkuerzel);
    return zeile < 0 ? nullptr : landValidatoren[zeile].erzeugen();
}

const std::vector<std::string>& UstIdNrValidatorRegistry::getLaenderkuerzel() {
    // Built once, on the first call, in table order. Codes known only through addValidator do not
    // appear.
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> alle;
        for (const LandValidator& land : landValidatoren) {
            alle.emplace_back(land.laenderkuerzel);
        }
        return alle;
    }();
    return codes;
}

// On true the registry owns the validator and deletes it. On false, for null or a code already
// stored, ownership stays with the caller and the earlier validator remains.
bool UstIdNrValidatorRegistry::addValidator(const std::string& laenderkuerzel,
                                            IUstIdNrValidator* validator) {
    if (validator == nullptr) {
        return false;
    }
    const std::lock_guard<std::mutex> gesperrt(sperre);
    return speichere(laenderkuerzel, validator);
}

// Never creates anything: null for "DE" until getValidator or addValidator has stored one.
const IUstIdNrValidator* UstIdNrValidatorRegistry::findValidator(
    const std::string& laenderkuerzel) const {
    const std::lock_guard<std::mutex> gesperrt(sperre);
    return gespeicherterValidator(laenderkuerzel);
}

// The caller must hold sperre; locking here would lock a std::mutex twice in the same thread.
const IUstIdNrValidator* UstIdNrValidatorRegistry::gespeicherterValidator(
    const std::string& laenderkuerzel) const {
    const auto gefunden = validatoren.find(laenderkuerzel);
    return gefunden == validatoren.end() ? nullptr : gefunden->second;
}

// The caller must hold sperre. emplace leaves an existing entry untouched and then gives false, so
// a published pointer is never replaced.
bool UstIdNrValidatorRegistry::speichere(const std::string& laenderkuerzel, IUstIdNrValidator* validator) {
    return validatoren.emplace(laenderkuerzel, validator).second;
}

// The registry is built on the first call, which the language makes thread-safe, and lives until
// the program's static objects are destroyed.
UstIdNrValidatorRegistry& getUstIdNrValidatoren() {
    static UstIdNrValidatorRegistry registry;
    return registry;
}

}  // namespace palvexrules_21_0
