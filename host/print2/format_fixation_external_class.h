#pragma once
// Base of the fixation classes a template names: called before a block is
// rendered, they fill the export variables of the print.

#include <list>
#include <string>

#include "print2/base_object.h"
#include "print2/data_set_service.h"
#include "print2/format_state.h"
#include "print2/simply_typed_map.h"

namespace kivo::print2 {

class KIVOPRINT2_API FormatFixationExternalClass : public BaseObject {
public:
    FormatFixationExternalClass();
    ~FormatFixationExternalClass() override;

    // The template's export variable names, the fixation's parameters (the
    // template's variable elements) and the export map to fill.
    virtual void evaluate(FormatState* formatState, std::list<std::string> exportVariablen,
                          SimplyTypedMap* parameter, SimplyTypedMap* exportMap) = 0;
    // Called once after evaluate; the base does nothing.
    virtual void finalize(FormatState* formatState);
    // Looks the field up through the data service and stores prefix + value
    // under the variable name; false when there is no service or no such field
    // (an ERROR line unless the field is optional).
    virtual bool exportDataField(FormatState* formatState, const std::string& feldId,
                                 SimplyTypedMap* exportMap, const std::string& variablenName, bool optional,
                                 const std::string& praefix);

    bool getVariables(FormatState* formatState, int scope,
                      BaseIntrusivePtr<FormatStateVariables>& store) const;
    // The format state's service "DataSetServiceKivoData"; false when it is
    // missing or of another class.
    bool getDataSetService(FormatState* formatState,
                           BaseIntrusivePtr<DataSetServiceKivoDataImpl>& service) const;
};

}  // namespace kivo::print2
