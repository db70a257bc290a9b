/*
 * Keeps one shared validator for the 2014 return and reads its two version texts.
 */
#include "plugins/vat_advance_return/common/validator_instanz.h"

#include <memory>

#include <boost/any.hpp>

#include "plugins/vat_advance_return/generated/zr_validator_kivo_ustva_2014.h"

namespace kivo::ustva {

palvexrules_21_0::IZRValidator* getValidatorInstanz() {
    // The static pointer keeps ownership, so callers must not delete the result; the language
    // makes the first call thread-safe.
    static const std::unique_ptr<palvexrules_21_0::IZRValidator> instanz(
        new kivo_ustva_2014::ZRValidator_kivo_ustva_2014());
    return instanz.get();
}

void liesLabelUndBranch(palvexrules_21_0::IZRValidator& validator, std::string& label, std::string& branch) {
    try {
        // May already be filled when the second cast throws, hence both are overwritten below.
        label = boost::any_cast<std::string>(validator.getVersionsInfo("Version"));
        branch = boost::any_cast<std::string>(validator.getVersionsInfo("BranchUrsprung"));
    } catch (const boost::bad_any_cast&) {
        label = "Keine Labelinformation vorhanden";
        branch = "Keine Branchinformation vorhanden";
    }
}

}  // namespace kivo::ustva
