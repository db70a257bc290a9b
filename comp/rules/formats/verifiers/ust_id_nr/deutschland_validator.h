/*
 * Checks a German number without its country code: with "DE" in front the text has eleven
 * characters and fails the length test.
 */
#pragma once
// VAT identification numbers of Germany ("DE").

#include "rules/formats/verifiers/ust_id_nr/ust_id_nr_validator.h"
#include "rules/formats/verifiers/ust_id_nr/ust_id_nr_validator_base.h"

namespace palvexrules_21_0 {

class DeutschlandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool pruefe(const std::string& rest) const override;
    std::string getLaenderkuerzel() const override { return "DE"; }
};

}  // namespace palvexrules_21_0
