#pragma once
// The rule dispatcher of one form, implemented by the form's generated code.
// Both operations report through the context and let the error-limit
// exception and FeldInRegelMengeNichtDefiniertException pass unchanged; a rule
// kind outside 0 to 2 makes both throw std::runtime_error.

#include <map>
#include <string>

namespace palvexrules_21_0 {

class IdentifierImpl;
class RegelKontext;
class ValidierungsModus;

class IValidatorIntern {
public:
    virtual ~IValidatorIntern() = default;
    // Every rule of the mode's rule kind.
    virtual void pruefeAlleRegeln(RegelKontext& kontext, const ValidierungsModus& modus) = 0;
    // The rules attached to the fields named in muster: one occurrence
    // pattern per field name (0 in a pattern matches any index or USB).
    virtual void pruefeTeilRegeln(RegelKontext& kontext, const ValidierungsModus& modus,
                                  const std::map<std::string, IdentifierImpl>& muster) = 0;
};

}  // namespace palvexrules_21_0
