/*
 * Keeps the variable stores and the services of a print in two maps and hands them out as counted
 * pointers, so a change made through one is seen by its other holders. The constructor fills the
 * global and the local scope. The setters take an empty pointer as removal, which keeps empty
 * entries out of both maps.
 */
#include "print2/format_state.h"

namespace kivo::print2 {

// The header's extern declarations give these constants external linkage; a namespace-scope const
// without them would be local to this source.
const char* const KIVOPRINT2_CONTEXT_PRINT_MODE = "kivoprint2.context.printmode";
const char* const CONTEXT_KEY_LETZTER_SB = "kivoprint2.context.letzterSachbereich";
const char* const PRINT_OUTPUT_VAR_FIELD_SBKEY = "feld.ausgabe.sbkey";
const char* const PRINT_OUTPUT_VAR_FIELD_SB = "feld.ausgabe.sb";
const char* const PRINT_OUTPUT_VAR_FIELD_VALUE = "feld.ausgabe.wert";
const char* const PRINT_OUTPUT_VAR_FIELD_KZ = "feld.ausgabe.kz";
const char* const PRINT_OUTPUT_VAR_FIELD_KZVALUE = "feld.ausgabe.kzwert";
const char* const DATA_SET_SERVICE_KIVO_DATA = "DataSetServiceKivoData";

FormatState::FormatState() {
    stores[GUELTIGKEIT_GLOBAL] = BaseIntrusivePtr<FormatStateVariables>(new FormatStateVariables(1));
    stores[GUELTIGKEIT_LOKAL] = BaseIntrusivePtr<FormatStateVariables>(new FormatStateVariables(2));
}

FormatState::~FormatState() = default;

bool FormatState::getVariables(BaseIntrusivePtr<FormatStateVariables>& store, int scope) const {
    const auto gefunden = stores.find(scope);
    if (gefunden == stores.end() || !gefunden->second) {
        return false;
    }
    store = gefunden->second;
    return true;
}

void FormatState::findVariables(int scope, BaseIntrusivePtr<FormatStateVariables>& store) const {
    const auto gefunden = stores.find(scope);
    // Unlike in getVariables, a miss overwrites the output, so a pointer left from an earlier call
    // does not survive.
    store = gefunden == stores.end() ? BaseIntrusivePtr<FormatStateVariables>() : gefunden->second;
}

void FormatState::setVariables(int scope, const BaseIntrusivePtr<FormatStateVariables>& store) {
    if (store) {
        stores[scope] = store;
    } else {
        stores.erase(scope);
    }
}

bool FormatState::getService(const std::string& name, BaseIntrusivePtr<BaseObject>& service) const {
    const auto gefunden = services.find(name);
    // An entry that exists is never empty, because setService erases instead of storing an empty
    // pointer.
    if (gefunden == services.end()) {
        return false;
    }
    service = gefunden->second;
    return true;
}

void FormatState::setService(const std::string& name, const BaseIntrusivePtr<BaseObject>& service) {
    if (service) {
        services[name] = service;
    } else {
        services.erase(name);
    }
}

}  // namespace kivo::print2
