#pragma once
// One run of kivohost: the host configuration, the host objects and the
// loaded module. Plug-in objects that a command creates must be destroyed
// before the session, which unloads the module last.

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "kivohost/eingabe.h"
#include "kivohost/modul.h"
#include "kivohost/status.h"
#include "plugin2/iface/palvex_data_processing_service.h"
#include "plugin2/iface/processing_info_service.h"
#include "plugin2/iface/select_list_service.h"
#include "plugin2/standin/host_konfiguration.h"
#include "plugin2/standin/logger.h"
#include "plugin2/standin/plugin_host.h"

namespace kivo::kivohost {

// How the session talks to the user.
struct Ausgabeart {
    // -q: no summary lines, only the codes.
    bool leise = false;
    // The terminal shows UTF-8: names typed there are shown as they were typed.
    bool utf8Terminal = false;
};

class Sitzung {
public:
    // Loads the module, installs the host's factories and initialises the
    // plug-in with the recording host; Modulfehler when any of it fails.
    // fehlerausgabe takes ISO-8859-15 text.
    // hoechsteBytes: the most bytes an input file may hold.
    Sitzung(const std::string& modulPfad, kivo::plugin2::standin::HostKonfiguration konfiguration,
            std::ostream& ausgabe, std::ostream& fehlerausgabe, Ausgabeart art = Ausgabeart(),
            std::uint64_t hoechsteBytes = STANDARD_HOECHSTE_BYTES);
    ~Sitzung();
    Sitzung(const Sitzung&) = delete;
    Sitzung& operator=(const Sitzung&) = delete;

    // New services from the factories the plug-in registered; each owns a
    // new handle. Modulfehler when the factory answers null.
    std::unique_ptr<kivo::plugin2::iface::IPalvexDataProcessingService> dataProcessingService();
    std::unique_ptr<kivo::plugin2::iface::IProcessingInfoService> processingInfoService();
    std::unique_ptr<kivo::plugin2::iface::ISelectListService> selectListService();

    // Reads an input file ("-": standard input). False, with a message on the
    // error stream, when it cannot be read, is no file or is too large.
    bool liesEingabe(const std::string& pfad, std::string& inhalt);

    // Writes the summary line of what the step did with the file called
    // name (unless quiet), then "Code: <n>", to the error stream; answers the
    // exit status of the code in that step. funde: the findings of a result
    // document.
    int meldeCode(const std::string& name, int code, Schritt schritt, std::size_t funde = 0);
    // The summary line alone (unless quiet), without the code line.
    int meldeZusammenfassung(const std::string& name, int code, Schritt schritt, std::size_t funde = 0);

    // A path as the error stream shows it: "-" as "(Standardeingabe)", a
    // name typed on a UTF-8 terminal as typed.
    std::string anzeige(const std::string& pfad) const;

    const Modul& modul() const { return *geladen; }
    const kivo::plugin2::standin::HostKonfiguration& konfiguration() const { return konfig; }
    kivo::plugin2::standin::StreamLogger& logger() { return hostLogger; }
    const kivo::plugin2::standin::AufzeichnenderPluginHost& host() const { return pluginHost; }
    std::ostream& aus() { return ausgabe; }
    std::ostream& fehler() { return fehlerausgabe; }

private:
    // The registered factory of a service type, resolved in the module.
    void* fabrikFuer(int typ) const;

    std::unique_ptr<Modul> geladen;
    kivo::plugin2::standin::HostKonfiguration konfig;
    std::ostream& ausgabe;
    std::ostream& fehlerausgabe;
    Ausgabeart art;
    std::uint64_t hoechsteBytes;
    kivo::plugin2::standin::StreamLogger hostLogger;
    kivo::plugin2::standin::AufzeichnenderPluginHost pluginHost;
};

// A path as an error message shows it (see Sitzung::anzeige).
std::string anzeigeName(const std::string& pfad, bool utf8Terminal);

// The module's version text from one of its two version exports.
std::string modulVersion(kivo::plugin2::iface::VersionFunc funktion);

// Runs kivohost with the arguments after the program name; answers the exit
// status. fehlerausgabe gets UTF-8 when the locale names it.
int fuehreAus(const std::vector<std::string>& argumente, std::ostream& ausgabe, std::ostream& fehlerausgabe);

}  // namespace kivo::kivohost
