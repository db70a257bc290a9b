/*
 * Checks an Estonian number without its country code: for 10000000 the weighted sum is 3, so the
 * ninth digit must be 7.
 */
#pragma once
// VAT identification numbers of Estonia ("EE").

#include "rules/formats/verifiers/ust_id_nr/ust_id_nr_validator.h"
#include "rules/formats/verifiers/ust_id_nr/ust_id_nr_validator_base.h"

namespace palvexrules_21_0 {

class EstlandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool pruefe(const std::string& rest) const override;
    std::string getLaenderkuerzel() const override { return "EE"; }
};

}  // namespace palvexrules_21_0
