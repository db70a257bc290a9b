#pragma once
// The module's only entry points, exported under their plain names. None of
// them lets an exception out: a failure is answered with false, null or
// nothing.

#include <list>

#include "plugin2/iface/handle.h"
#include "plugin2/iface/logger.h"
#include "plugin2/iface/palvex_data_processing_service.h"
#include "plugin2/iface/plugin_host.h"
#include "plugin2/iface/processing_info_service.h"
#include "plugin2/iface/select_list_service.h"

#define KIVO_USTVA_EXPORT extern "C" __attribute__((visibility("default")))

// Registers the versions and the three services; false when registration fails.
KIVO_USTVA_EXPORT bool kivo_plugin2_initialize(kivo::plugin2::iface::IPluginHost* host);
// A new service (owner: the caller) that owns the handle; null on failure,
// and the handle then stays the caller's.
KIVO_USTVA_EXPORT kivo::plugin2::iface::IPalvexDataProcessingService* kivo_plugin_get_dataprocessing_service_ustva(
    kivo::plugin2::iface::ILogger* logger, kivo::plugin2::iface::IHandle* handle);
KIVO_USTVA_EXPORT kivo::plugin2::iface::IProcessingInfoService* kivo_plugin_get_processinginformation_service_ustva(
    kivo::plugin2::iface::ILogger* logger, kivo::plugin2::iface::IHandle* handle);
KIVO_USTVA_EXPORT kivo::plugin2::iface::ISelectListService* kivo_plugin_get_selectlistservice_ustva(
    kivo::plugin2::iface::ILogger* logger, kivo::plugin2::iface::IHandle* handle);
// Appends 2, the data-processing service type.
KIVO_USTVA_EXPORT void kivo_plugin_get_types(std::list<int>* typen);
// Copy the version text with its zero into a buffer of at least 16 bytes.
KIVO_USTVA_EXPORT void getKivoSharedLibFileversion(char* puffer);
KIVO_USTVA_EXPORT void getKivoSharedLibProductversion(char* puffer);
