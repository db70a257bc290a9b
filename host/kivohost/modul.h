#pragma once
// A loaded plug-in module: dlopen with its seven entry points resolved.
// Closing it unloads the module; every object of the module must be
// destroyed before.

#include <string>

#include "plugin2/iface/plugin_exports.h"

namespace kivo::kivohost {

class Modul {
public:
    // Throws Modulfehler when the file cannot be loaded or an entry point is missing.
    explicit Modul(const std::string& pfad);
    ~Modul();
    Modul(const Modul&) = delete;
    Modul& operator=(const Modul&) = delete;

    // Another exported function by name; Modulfehler when the module has none.
    void* symbol(const std::string& name) const;

    kivo::plugin2::iface::InitializeFunc initialize;
    kivo::plugin2::iface::GetTypesFunc getTypes;
    kivo::plugin2::iface::VersionFunc dateiversion;
    kivo::plugin2::iface::VersionFunc produktversion;
    kivo::plugin2::iface::DataProcessingServiceFactory dataProcessingFactory;
    kivo::plugin2::iface::ProcessingInfoServiceFactory processingInfoFactory;
    kivo::plugin2::iface::SelectListServiceFactory selectListFactory;

private:
    void* handle;
};

struct Modulfehler {
    std::string text;
};

}  // namespace kivo::kivohost
