/*
 * Announces the plug-in to the host: first the version texts, then three services, each with a
 * property record. One record builder serves all three calls and grows between them, so the order
 * of the statements decides which service receives which pairs.
 */
#include "plugins/vat_advance_return/common/registrierung.h"

#include <string>

#include "kivoyel2/print/print_utils.h"
#include "plugin2/iface/plugin_exports.h"
#include "plugin2/iface/plugin_host.h"
#include "plugins/vat_advance_return/common/plugin_identitaet.h"
#include "plugins/vat_advance_return/common/validator_instanz.h"
#include "util/separator_record_builder.h"

namespace kivo::ustva {

using namespace kivo::plugin2::iface;

void registriere(IPluginHost& host, palvexrules_21_0::IZRValidator& validator) {
    host.registerVersion(PRODUKT_VERSION, DATEI_VERSION, BIBLIOTHEKS_VERSION);

    kivo::util::SeparatorRecordBuilder satz;
    std::string label;
    std::string branch;
    // Fills both texts from the validator; an answer that is no text leads to fallback texts for
    // both.
    liesLabelUndBranch(validator, label, branch);
    satz.addBereich(EIGENSCHAFTS_SCHLUESSEL[UNTERFALLART], "UStVA");
    satz.addBereich(EIGENSCHAFTS_SCHLUESSEL[VERANLAGUNGSZEITRAUM], "2014");
    satz.addBereich(EIGENSCHAFTS_SCHLUESSEL[LABEL_INFORMATION], label);
    satz.addBereich(EIGENSCHAFTS_SCHLUESSEL[BRANCH_INFORMATION], branch);

    host.registerService(SERVICE_TYP_SELECT_LIST, FACTORY_SELECT_LIST, PLUGIN_NAME, satz.str());
    host.registerService(SERVICE_TYP_PROCESSING_INFO, FACTORY_PROCESSING_INFO, PLUGIN_NAME, satz.str());

    // Added only now, after the first two services have received their records, so that the
    // template pair reaches the data-processing service alone.
    satz.addBereich(EIGENSCHAFTS_SCHLUESSEL[DRUCKVORLAGE_INFORMATION],
                    kivo::yel2::PrintUtils::getDruckvorlageInformation(druckvorlagenbeschreibung()));
    host.registerService(SERVICE_TYP_DATA_PROCESSING, FACTORY_DATA_PROCESSING, PLUGIN_NAME, satz.str());
}

}  // namespace kivo::ustva
