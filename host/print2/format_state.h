#pragma once
// The state of one print: its variable stores by scope and its services by name.

#include <map>
#include <string>

#include "print2/base_object.h"
#include "print2/simply_typed_map.h"

namespace kivo::print2 {

// Scopes of the variable stores.
constexpr int GUELTIGKEIT_GLOBAL = 1;
constexpr int GUELTIGKEIT_LOKAL = 2;

// Global int variable with the print mode: 1 preview, 2 live, 3 debug.
KIVOPRINT2_API extern const char* const KIVOPRINT2_CONTEXT_PRINT_MODE;
// Global text variable with the Sachbereich of the field printed before.
KIVOPRINT2_API extern const char* const CONTEXT_KEY_LETZTER_SB;
// Local variables of the field being printed.
KIVOPRINT2_API extern const char* const PRINT_OUTPUT_VAR_FIELD_SBKEY;
KIVOPRINT2_API extern const char* const PRINT_OUTPUT_VAR_FIELD_SB;
KIVOPRINT2_API extern const char* const PRINT_OUTPUT_VAR_FIELD_VALUE;
KIVOPRINT2_API extern const char* const PRINT_OUTPUT_VAR_FIELD_KZ;
KIVOPRINT2_API extern const char* const PRINT_OUTPUT_VAR_FIELD_KZVALUE;
// Name of the data service in the format state.
KIVOPRINT2_API extern const char* const DATA_SET_SERVICE_KIVO_DATA;

class KIVOPRINT2_API FormatState : public BaseObject {
public:
    // A new state has an empty global and an empty local store and no service.
    FormatState();
    ~FormatState() override;

    // The store of the scope; false, leaving the output alone, when there is none.
    bool getVariables(BaseIntrusivePtr<FormatStateVariables>& store, int scope) const;
    // The store of the scope, or an empty pointer.
    void findVariables(int scope, BaseIntrusivePtr<FormatStateVariables>& store) const;
    // Replaces the store of a scope; an empty pointer removes it.
    void setVariables(int scope, const BaseIntrusivePtr<FormatStateVariables>& store);

    bool getService(const std::string& name, BaseIntrusivePtr<BaseObject>& service) const;
    // An empty pointer removes the service.
    void setService(const std::string& name, const BaseIntrusivePtr<BaseObject>& service);

private:
    std::map<int, BaseIntrusivePtr<FormatStateVariables>> stores;
    std::map<std::string, BaseIntrusivePtr<BaseObject>> services;
};

}  // namespace kivo::print2
