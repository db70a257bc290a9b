/*
 * Leads fixation classes from a field id to an export variable. exportDataField takes the data
 * service out of the format state, asks it for the field and writes prefix plus value into the
 * caller's map. A failed step ends in false before the map is written, and only a missing
 * mandatory field is logged.
 */
#include "print2/format_fixation_external_class.h"

#include "plugin2/iface/logger.h"
#include "print2/print_util.h"

namespace kivo::print2 {

FormatFixationExternalClass::FormatFixationExternalClass() = default;
FormatFixationExternalClass::~FormatFixationExternalClass() = default;

void FormatFixationExternalClass::finalize(FormatState* /*formatState*/) {}

bool FormatFixationExternalClass::exportDataField(FormatState* formatState, const std::string& feldId,
                                                  SimplyTypedMap* exportMap, const std::string& variablenName,
                                                  bool optional, const std::string& praefix) {
    BaseIntrusivePtr<DataSetServiceKivoDataImpl> service;
    // A missing map or service returns false without an ERROR line, even for a mandatory field.
    if (exportMap == nullptr || !getDataSetService(formatState, service)) {
        return false;
    }
    BaseIntrusivePtr<DataField> feld;
    if (!service->getFeld(feldId, feld)) {
        if (!optional && PrintUtil_getLogger() != nullptr) {
            PrintUtil_getLogger()->error(PrintUtil_getLogString(
                "ERROR", __FILE__, __LINE__, "Pflichtfeld " + feldId + " fuer Variable " + variablenName + " fehlt"));
        }
        return false;
    }
    // Prefix "A" and value "12" store "A12"; an empty value counts as found and stores the prefix
    // alone.
    exportMap->setStringVariable(variablenName, praefix + feld->getWert());
    return true;
}

bool FormatFixationExternalClass::getVariables(FormatState* formatState, int scope,
                                               BaseIntrusivePtr<FormatStateVariables>& store) const {
    return formatState != nullptr && formatState->getVariables(store, scope);
}

bool FormatFixationExternalClass::getDataSetService(FormatState* formatState,
                                                    BaseIntrusivePtr<DataSetServiceKivoDataImpl>& service) const {
    BaseIntrusivePtr<BaseObject> objekt;
    if (formatState == nullptr || !formatState->getService(DATA_SET_SERVICE_KIVO_DATA, objekt)) {
        return false;
    }
    // The state holds services as BaseObject, so the class is checked at run time; service is
    // assigned only after the cast succeeds.
    BaseIntrusivePtr<DataSetServiceKivoDataImpl> gefunden = dynamicPointerCast<DataSetServiceKivoDataImpl>(objekt);
    if (!gefunden) {
        return false;
    }
    service = gefunden;
    return true;
}

}  // namespace kivo::print2
