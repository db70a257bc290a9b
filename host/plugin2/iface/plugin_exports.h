#pragma once
// The C entry points a plug-in module exports under their plain names, as
// function types for the host that resolves them.

#include <list>

#include "plugin2/iface/handle.h"
#include "plugin2/iface/logger.h"
#include "plugin2/iface/palvex_data_processing_service.h"
#include "plugin2/iface/plugin_host.h"
#include "plugin2/iface/processing_info_service.h"
#include "plugin2/iface/select_list_service.h"

namespace kivo::plugin2::iface {

// Registers the plug-in's versions and services with the host.
using InitializeFunc = bool (*)(IPluginHost* host);
// Appends the types of the plug-in's services to the caller's list.
using GetTypesFunc = void (*)(std::list<int>* typen);
// Copies a version text with its terminating zero; the buffer holds at least
// 16 bytes.
using VersionFunc = void (*)(char* puffer);

// Service factories: a new service owned by the caller; the service takes
// ownership of the handle. The logger stays the host's and may be null.
using DataProcessingServiceFactory = IPalvexDataProcessingService* (*)(ILogger* logger, IHandle* handle);
using ProcessingInfoServiceFactory = IProcessingInfoService* (*)(ILogger* logger, IHandle* handle);
using SelectListServiceFactory = ISelectListService* (*)(ILogger* logger, IHandle* handle);

// Service types of IPluginHost::registerService.
constexpr int SERVICE_TYP_SELECT_LIST = 1;
constexpr int SERVICE_TYP_DATA_PROCESSING = 2;
constexpr int SERVICE_TYP_PROCESSING_INFO = 4;

}  // namespace kivo::plugin2::iface
