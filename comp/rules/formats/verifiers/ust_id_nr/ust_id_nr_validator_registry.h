#pragma once
// The country validators of VAT identification numbers, each created on the
// first request for its country code and kept until the library is unloaded.
// Threads may ask one registry at the same time.

#include <array>
#include <atomic>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "rules/formats/verifiers/ust_id_nr/ust_id_nr_validator.h"

namespace palvexrules_21_0 {

class UstIdNrValidatorRegistry {
public:
    UstIdNrValidatorRegistry() = default;
    UstIdNrValidatorRegistry(const UstIdNrValidatorRegistry&) = delete;
    UstIdNrValidatorRegistry& operator=(const UstIdNrValidatorRegistry&) = delete;
    ~UstIdNrValidatorRegistry();

    // The validator of the code, created and stored on the first request and
    // owned by the registry; null for a code without a validator, for which
    // nothing is stored.
    const IUstIdNrValidator* getValidator(std::string laenderkuerzel);

    // A new validator for one of the 28 codes, owned by the caller; null for
    // any other code.
    static IUstIdNrValidator* createValidator(std::string laenderkuerzel);

    // The 28 codes that createValidator knows.
    static const std::vector<std::string>& getLaenderkuerzel();

    // Stores the validator (taking ownership) when the code is not yet
    // stored; otherwise changes nothing and answers false (the caller keeps
    // ownership then).
    bool addValidator(const std::string& laenderkuerzel, IUstIdNrValidator* validator);

    // The stored validator or null; never creates one.
    const IUstIdNrValidator* findValidator(const std::string& laenderkuerzel) const;

    // How many codes have a validator of their own.
    static constexpr std::size_t ANZAHL_LAENDER = 28;

private:
    // Both without the lock; the caller holds it.
    const IUstIdNrValidator* gespeicherterValidator(const std::string& laenderkuerzel) const;
    bool speichere(const std::string& laenderkuerzel, IUstIdNrValidator* validator);

    // The map changes only under the lock. A stored validator of one of the
    // 28 codes is also published in the code's slot, where every later
    // request finds it without taking the lock: stored validators are never
    // replaced, so a published one stays right.
    mutable std::mutex sperre;
    std::array<std::atomic<const IUstIdNrValidator*>, ANZAHL_LAENDER> veroeffentlicht{};
    // Owning pointers, never null.
    std::map<std::string, IUstIdNrValidator*> validatoren;
};

// The process-wide registry, created empty on the first call.
UstIdNrValidatorRegistry& getUstIdNrValidatoren();

}  // namespace palvexrules_21_0
