#pragma once
// Validator of the national part of a VAT identification number of one
// member state.

#include <string>

namespace palvexrules_21_0 {

class IUstIdNrValidator {
public:
    // The registry deletes validators through this destructor.
    virtual ~IUstIdNrValidator() = default;

    // True when the rest (the number without its two-letter country code) is
    // a valid national number. Never throws for a malformed rest.
    virtual bool pruefe(const std::string& rest) const = 0;

    // The two-letter country code of the validator.
    virtual std::string getLaenderkuerzel() const = 0;
};

}  // namespace palvexrules_21_0
