#pragma once
// The plug-in's identity as the host learns it: name, factory names, version
// texts, the key names of its property records and the descriptor of its page
// template.

#include <cstddef>

#include "kivoyel2/druckvorlagenbeschreibung.h"

namespace kivo::ustva {

extern const char* const PLUGIN_NAME;
extern const char* const FACTORY_SELECT_LIST;
extern const char* const FACTORY_PROCESSING_INFO;
extern const char* const FACTORY_DATA_PROCESSING;
extern const char* const DATEI_VERSION;
extern const char* const PRODUKT_VERSION;
extern const char* const BIBLIOTHEKS_VERSION;

// The property key names the frame shares with the host, in the host's order.
enum EigenschaftsSchluessel : std::size_t {
    UNTERFALLART,
    VERANLAGUNGSZEITRAUM,
    LABEL_INFORMATION,
    BRANCH_INFORMATION,
    DRUCKVORLAGE_INFORMATION,
    RELEASE_INFORMATION,
    MAX_INPUT_SIZE,
    MAX_COMPRESSED_SIZE,
    VALIDATE_XML_FULL,
    VALIDATE_XML_BASIC,
    CONTINUE_AFTER_READ_ERROR,
    ALLOW_NON_AUTHENTICATED_TRANSMISSION,
    ALLOW_AUTHENTICATED_TRANSMISSION,
    ALLOW_PRINTING,
    ALLOWED_HERSTELLER,
    TRANSFORM_NUTZDATEN,
    FORCE_NO_PREVIEW_IF_TRANSMITTING,
    ALLOW_FIRST_PAGE_PRINTING,
    PRINT_KOMPRIMIERTE_ERKLAERUNG,
    PRINT_TRANSFER_PROTOCOLL,
    REQUIRE_TRANSFER_HANDLE,
    ALLOW_PARTIAL_AUTHENTICATED_TRANSMISSION,
    ALLOW_ECHTFALL,
    ALLOW_ABRUFCODE,
    ALLOW_PARTIAL_AUTHENTICATED_OFFLINE_TRANSMISSION,
    ALLOW_AUTHENTICATED_OFFLINE_TRANSMISSION,
    IS_BETA_VERSION,
    VERFAHREN,
    DATEN_ART,
    ANZAHL_EIGENSCHAFTS_SCHLUESSEL
};
extern const char* const EIGENSCHAFTS_SCHLUESSEL[ANZAHL_EIGENSCHAFTS_SCHLUESSEL];

// The embedded page template's descriptor.
const kivo::yel2::Druckvorlagenbeschreibung& druckvorlagenbeschreibung();

}  // namespace kivo::ustva
