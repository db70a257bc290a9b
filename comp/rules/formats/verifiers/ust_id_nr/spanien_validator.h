/*
 * Picks one of three checks by the last and then the first character; the helpers index the rest
 * directly and rely on pruefe having checked its nine characters and seven inner digits.
 */
#pragma once
// VAT identification numbers of Spain ("ES").

#include "rules/formats/verifiers/ust_id_nr/ust_id_nr_validator.h"
#include "rules/formats/verifiers/ust_id_nr/ust_id_nr_validator_base.h"

namespace palvexrules_21_0 {

class SpanienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool pruefe(const std::string& rest) const override;
    std::string getLaenderkuerzel() const override { return "ES"; }

private:
    static bool pruefeZiffer(const std::string& rest);
    static bool pruefeBuchstabe(const std::string& rest);
    static bool pruefePersonennummer(const std::string& rest);
};

}  // namespace palvexrules_21_0
