#pragma once
// One run of kivohost: the host configuration, the host objects and the
// loaded module. Plug-in objects that a command creates must be destroyed
// before the session, which unloads the module last.

#include <memory>
#include <ostream>
#include <string>

#include "kivohost/modul.h"
#include "kivohost/status.h"
#include "plugin2/iface/palvex_data_processing_service.h"
#include "plugin2/iface/processing_info_service.h"
#include "plugin2/iface/select_list_service.h"
#include "plugin2/standin/host_konfiguration.h"
#include "plugin2/standin/logger.h"
#include "plugin2/standin/plugin_host.h"

namespace kivo::kivohost {

class Sitzung {
public:
    // Loads the module, installs the host's factories and initialises the
    // plug-in with the recording host; Modulfehler when any of it fails.
    Sitzung(const std::string& modulPfad, kivo::plugin2::standin::HostKonfiguration konfiguration,
            std::string eingabe, std::ostream& ausgabe, std::ostream& fehlerausgabe);
    ~Sitzung();
    Sitzung(const Sitzung&) = delete;
    Sitzung& operator=(const Sitzung&) = delete;

    // New services from the factories the plug-in registered; each owns a
    // new handle. Modulfehler when the factory answers null.
    std::unique_ptr<kivo::plugin2::iface::IPalvexDataProcessingService> dataProcessingService();
    std::unique_ptr<kivo::plugin2::iface::IProcessingInfoService> processingInfoService();
    std::unique_ptr<kivo::plugin2::iface::ISelectListService> selectListService();

    // Writes the summary line of what the step did with the file called
    // name, then "Code: <n>", to the error stream; answers the exit status of
    // the code in that step. funde: the findings of a result document.
    int meldeCode(const std::string& name, int code, Schritt schritt, std::size_t funde = 0);

    const Modul& modul() const { return *geladen; }
    const kivo::plugin2::standin::HostKonfiguration& konfiguration() const { return konfig; }
    kivo::plugin2::standin::StreamLogger& logger() { return hostLogger; }
    const kivo::plugin2::standin::AufzeichnenderPluginHost& host() const { return pluginHost; }
    // The bytes of the command's input file.
    const std::string& eingabe() const { return eingabeText; }
    std::ostream& aus() { return ausgabe; }
    std::ostream& fehler() { return fehlerausgabe; }

private:
    // The registered factory of a service type, resolved in the module.
    void* fabrikFuer(int typ) const;

    std::unique_ptr<Modul> geladen;
    kivo::plugin2::standin::HostKonfiguration konfig;
    std::string eingabeText;
    std::ostream& ausgabe;
    std::ostream& fehlerausgabe;
    kivo::plugin2::standin::StreamLogger hostLogger;
    kivo::plugin2::standin::AufzeichnenderPluginHost pluginHost;
};

// Runs kivohost with the arguments after the program name; answers the exit status.
int fuehreAus(const std::vector<std::string>& argumente, std::ostream& ausgabe, std::ostream& fehlerausgabe);

}  // namespace kivo::kivohost
