/*
 * Defines the constants under which the plug-in presents itself to the host and the descriptor of
 * its embedded page template. The constants are literals, ready before any code runs, and the
 * registration combines them into calls and property records.
 */
#include "plugins/vat_advance_return/common/plugin_identitaet.h"

#include "plugins/vat_advance_return/common/druckvorlage_block.h"

namespace kivo::ustva {

const char* const PLUGIN_NAME = "UStVA_2014";
// The three factory names must match the exported functions letter for letter; they are plain
// strings, so the compiler notices no difference.
const char* const FACTORY_SELECT_LIST = "kivo_plugin_get_selectlistservice_ustva";
const char* const FACTORY_PROCESSING_INFO = "kivo_plugin_get_processinginformation_service_ustva";
const char* const FACTORY_DATA_PROCESSING = "kivo_plugin_get_dataprocessing_service_ustva";
const char* const DATEI_VERSION = "2014, 12, 15, 0";
const char* const PRODUKT_VERSION = "21, 3, 4, 0";
const char* const BIBLIOTHEKS_VERSION = "21.0.0.0";

// Indexed by the enum EigenschaftsSchluessel, so both lists must keep the same order. A forgotten
// entry would leave a null pointer at the end.
const char* const EIGENSCHAFTS_SCHLUESSEL[ANZAHL_EIGENSCHAFTS_SCHLUESSEL] = {
    "Unterfallart",
    "Veranlagungszeitraum",
    "Label-Information",
    "Branch-Information",
    "Druckvorlage-Information",
    "Release-Information",
    "maxInputSize",
    "maxCompressedSize",
    "validateXmlFull",
    "validateXmlBasic",
    "continueAfterReadError",
    "allowNonAuthenticatedTransmission",
    "allowAuthenticatedTransmission",
    "allowPrinting",
    "allowedHersteller",
    "transformNutzdaten",
    "forceNoPreviewIfTransmitting",
    "allowFirstPagePrinting",
    "printKomprimierteErklaerung",
    "printTransferProtocoll",
    "requireTransferHandle",
    "allowPartialAuthenticatedTransmission",
    "allowEchtfall",
    "allowAbrufcode",
    "allowPartialAuthenticatedOfflineTransmission",
    "allowAuthenticatedOfflineTransmission",
    "isBetaVersion",
    "verfahren",
    "datenArt",
};

// Built on the first call and kept until the program ends, so callers may hold its address.
const kivo::yel2::Druckvorlagenbeschreibung& druckvorlagenbeschreibung() {
    // The size is the one the build recorded when it packed the template.
    static const kivo::yel2::Druckvorlagenbeschreibung beschreibung{"1.2.2.6.1", "UStVA", "2014",
                                                                   DRUCKVORLAGE_DATEINAME, DRUCKVORLAGE_GROESSE};
    return beschreibung;
}

}  // namespace kivo::ustva
