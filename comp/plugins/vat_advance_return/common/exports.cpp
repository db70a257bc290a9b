#include "plugins/vat_advance_return/common/exports.h"

#include <cstring>
#include <memory>

#include "kivoyel2/an_der_grenze.h"
#include "kivoyel2/processing_info_service.h"
#include "kivoyel2/select_list_service.h"
#include "plugin2/iface/plugin_exports.h"
#include "plugins/vat_advance_return/common/druckvorlage_block.h"
#include "plugins/vat_advance_return/common/plugin_identitaet.h"
#include "plugins/vat_advance_return/common/registrierung.h"
#include "plugins/vat_advance_return/common/ustva_data_processing_service.h"
#include "plugins/vat_advance_return/common/validator_instanz.h"

using namespace kivo::plugin2::iface;
using kivo::yel2::anDerGrenze;

namespace {

void kopiereVersion(char* puffer, const char* version) {
    if (puffer != nullptr) {
        std::memcpy(puffer, version, std::strlen(version) + 1);
    }
}

}  // namespace

bool kivo_plugin2_initialize(IPluginHost* host) {
    return anDerGrenze(nullptr, false, [&] {
        if (host == nullptr) {
            return false;
        }
        kivo::ustva::registriere(*host, *kivo::ustva::getValidatorInstanz());
        return true;
    });
}

IPalvexDataProcessingService* kivo_plugin_get_dataprocessing_service_ustva(ILogger* logger, IHandle* handle) {
    return anDerGrenze<IPalvexDataProcessingService*>(logger, nullptr, [&] {
        return new kivo::ustva::UStVADataProcessingService(kivo::ustva::getValidatorInstanz(),
                                                           kivo::ustva::DRUCKVORLAGE_BLOCK,
                                                           kivo::ustva::DRUCKVORLAGE_BLOCK_LAENGE,
                                                           &kivo::ustva::druckvorlagenbeschreibung(), logger,
                                                           handle);
    });
}

IProcessingInfoService* kivo_plugin_get_processinginformation_service_ustva(ILogger* logger, IHandle* handle) {
    using kivo::ustva::EIGENSCHAFTS_SCHLUESSEL;
    return anDerGrenze<IProcessingInfoService*>(logger, nullptr, [&] {
        // Filled before it takes the handle, so a failure leaves the handle the host's.
        auto dienst = std::make_unique<kivo::yel2::ProcessingInfoService>(nullptr);
        dienst->setProperty(EIGENSCHAFTS_SCHLUESSEL[kivo::ustva::VERFAHREN], "PalvexAnmeldung");
        dienst->setProperty(EIGENSCHAFTS_SCHLUESSEL[kivo::ustva::DATEN_ART], "UStVA");
        dienst->setProperty(EIGENSCHAFTS_SCHLUESSEL[kivo::ustva::ALLOW_NON_AUTHENTICATED_TRANSMISSION], "false");
        dienst->setProperty(EIGENSCHAFTS_SCHLUESSEL[kivo::ustva::ALLOW_AUTHENTICATED_TRANSMISSION], "true");
        dienst->setProperty(EIGENSCHAFTS_SCHLUESSEL[kivo::ustva::ALLOW_PRINTING], "true");
        dienst->setProperty(EIGENSCHAFTS_SCHLUESSEL[kivo::ustva::PRINT_TRANSFER_PROTOCOLL], "true");
        dienst->uebernimmHandle(handle);
        return dienst.release();
    });
}

ISelectListService* kivo_plugin_get_selectlistservice_ustva(ILogger* logger, IHandle* handle) {
    // A service that cannot be built leaves the handle the host's.
    return anDerGrenze<ISelectListService*>(logger, nullptr, [&] {
        return new kivo::yel2::SelectListService(kivo::ustva::getValidatorInstanz(), logger, handle);
    });
}

void kivo_plugin_get_types(std::list<int>* typen) {
    anDerGrenze(nullptr, 0, [&] {
        if (typen != nullptr) {
            typen->push_back(SERVICE_TYP_DATA_PROCESSING);
        }
        return 0;
    });
}

void getKivoSharedLibFileversion(char* puffer) { kopiereVersion(puffer, kivo::ustva::DATEI_VERSION); }

void getKivoSharedLibProductversion(char* puffer) { kopiereVersion(puffer, kivo::ustva::PRODUKT_VERSION); }
