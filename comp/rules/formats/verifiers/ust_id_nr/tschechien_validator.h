/*
 * Picks the check by length alone, so each helper relies on pruefe for the number of characters it
 * indexes.
 */
#pragma once
// VAT identification numbers of the Czech Republic ("CZ").

#include "rules/formats/verifiers/ust_id_nr/ust_id_nr_validator.h"
#include "rules/formats/verifiers/ust_id_nr/ust_id_nr_validator_base.h"

namespace palvexrules_21_0 {

class TschechienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool pruefe(const std::string& rest) const override;
    std::string getLaenderkuerzel() const override { return "CZ"; }

private:
    static bool pruefeJuristischePerson(const std::string& rest);
    static bool pruefeGeburtsnummerNeunstellig(const std::string& rest);
    // Tried only when the nine-digit birth number check fails. For t = 3 the last digit must be 9
    // - 3 = 6.
    static bool pruefeSondernummer(const std::string& rest);
    static bool pruefeGeburtsnummerZehnstellig(const std::string& rest);
};

}  // namespace palvexrules_21_0
