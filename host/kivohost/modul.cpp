#include "kivohost/modul.h"

#include <dlfcn.h>

namespace kivo::kivohost {

namespace {

template <typename Funktion>
Funktion als(void* symbol) {
    return reinterpret_cast<Funktion>(symbol);
}

}  // namespace

// The module brings up the XML parser platform once for the process and never
// shuts it down; unmapping it (and the parser library with it) would strand
// that platform's memory. So the module stays mapped until the process ends:
// closing only drops this host's reference, after every plug-in object is gone.
Modul::Modul(const std::string& pfad) : handle(::dlopen(pfad.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {
    if (handle == nullptr) {
        const char* grund = ::dlerror();
        throw Modulfehler{"Modul kann nicht geladen werden: " + std::string(grund != nullptr ? grund : pfad)};
    }
    try {
        initialize = als<kivo::plugin2::iface::InitializeFunc>(symbol("kivo_plugin2_initialize"));
        getTypes = als<kivo::plugin2::iface::GetTypesFunc>(symbol("kivo_plugin_get_types"));
        dateiversion = als<kivo::plugin2::iface::VersionFunc>(symbol("getKivoSharedLibFileversion"));
        produktversion = als<kivo::plugin2::iface::VersionFunc>(symbol("getKivoSharedLibProductversion"));
        dataProcessingFactory = als<kivo::plugin2::iface::DataProcessingServiceFactory>(
            symbol("kivo_plugin_get_dataprocessing_service_ustva"));
        processingInfoFactory = als<kivo::plugin2::iface::ProcessingInfoServiceFactory>(
            symbol("kivo_plugin_get_processinginformation_service_ustva"));
        selectListFactory =
            als<kivo::plugin2::iface::SelectListServiceFactory>(symbol("kivo_plugin_get_selectlistservice_ustva"));
    } catch (...) {
        ::dlclose(handle);
        throw;
    }
}

Modul::~Modul() { ::dlclose(handle); }

void* Modul::symbol(const std::string& name) const {
    ::dlerror();
    void* adresse = ::dlsym(handle, name.c_str());
    if (adresse == nullptr) {
        throw Modulfehler{"Das Modul exportiert " + name + " nicht"};
    }
    return adresse;
}

}  // namespace kivo::kivohost
