/*
 * Accepts a rest of eleven characters when either check passes, the legal person's being tried
 * first.
 */
#pragma once
// VAT identification numbers of Latvia ("LV").

#include "rules/formats/verifiers/ust_id_nr/ust_id_nr_validator.h"
#include "rules/formats/verifiers/ust_id_nr/ust_id_nr_validator_base.h"

namespace palvexrules_21_0 {

class LettlandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool pruefe(const std::string& rest) const override;
    std::string getLaenderkuerzel() const override { return "LV"; }

private:
    // Reads d[10], so pruefe must check the length first. A sum with remainder 10 gives 3 - 10 =
    // -7 and so check digit 4.
    static bool pruefeJuristischePerson(const std::string& rest);
    static bool pruefeNatuerlichePerson(const std::string& rest);
};

}  // namespace palvexrules_21_0
