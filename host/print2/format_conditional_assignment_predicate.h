#pragma once
// Base of the conditions a template's bedingung elements name: the first
// alternative whose condition is true is rendered.

#include <string>

#include "print2/base_object.h"
#include "print2/simply_typed_map.h"

namespace kivo::print2 {
class FormatState;
}

namespace kivo::print2::formatting::finder {

class KIVOPRINT2_API FormatConditionalAssignmentPredicate : public BaseObject {
public:
    FormatConditionalAssignmentPredicate();
    ~FormatConditionalAssignmentPredicate() override;
    // The second argument is the engine's own (the template instance); a
    // condition need not look at it.
    virtual bool evaluate(FormatState* fs, void* kontext) = 0;
    // A text attribute of the bedingung element; false when it is absent.
    virtual bool getParameter(const std::string& name, std::string& wert) const;
    virtual void setParameters(const SimplyTypedMap& parameter);

private:
    SimplyTypedMap parameter;
};

}  // namespace kivo::print2::formatting::finder
