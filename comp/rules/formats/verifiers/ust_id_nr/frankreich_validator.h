/*
 * Declares the validator for the code FR; neither it nor its bases have fields, and both private
 * checks are static, so a result rests on the argument alone.
 */
#pragma once
// VAT identification numbers of France ("FR").

#include "rules/formats/verifiers/ust_id_nr/ust_id_nr_validator.h"
#include "rules/formats/verifiers/ust_id_nr/ust_id_nr_validator_base.h"

namespace palvexrules_21_0 {

class FrankreichValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool pruefe(const std::string& rest) const override;
    std::string getLaenderkuerzel() const override { return "FR"; }

private:
    static bool pruefeZiffernschluessel(const std::string& rest);
    static bool pruefeBuchstabenschluessel(const std::string& rest);
};

}  // namespace palvexrules_21_0
