#include "kivohost/sitzung.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "kivohost/aufruf.h"
#include "kivohost/befehle.h"
#include "plugin2/iface/plugin_exports.h"
#include "plugin2/standin/dienste.h"
#include "plugin2/standin/einstellungen.h"
#include "plugin2/standin/einstellungsdatei.h"

namespace kivo::kivohost {

using namespace kivo::plugin2;

Sitzung::Sitzung(const std::string& modulPfad, standin::HostKonfiguration konfiguration, std::string eingabe,
                 std::ostream& ausgabe, std::ostream& fehlerausgabe)
    : geladen(std::make_unique<Modul>(modulPfad)),
      konfig(std::move(konfiguration)),
      eingabeText(std::move(eingabe)),
      ausgabe(ausgabe),
      fehlerausgabe(fehlerausgabe),
      hostLogger(fehlerausgabe, konfig.logStufe) {
    standin::installiereFabriken(konfig.einstellungen);
    if (!geladen->initialize(&pluginHost)) {
        standin::entferneFabriken();
        throw Modulfehler{"Das Modul meldet einen Fehler bei der Initialisierung"};
    }
    for (const auto& dienst : pluginHost.dienste) {
        try {
            geladen->symbol(dienst.factoryName);
        } catch (...) {
            standin::entferneFabriken();
            throw;
        }
    }
}

Sitzung::~Sitzung() { standin::entferneFabriken(); }

void* Sitzung::fabrikFuer(int typ) const {
    for (const auto& dienst : pluginHost.dienste) {
        if (dienst.typ == typ) return geladen->symbol(dienst.factoryName);
    }
    throw Modulfehler{"Das Modul hat keinen Dienst des Typs " + std::to_string(typ) + " registriert"};
}

namespace {

// Calls a factory with a new handle; the handle stays ours when it answers null.
template <typename Dienst, typename Fabrik>
std::unique_ptr<Dienst> erzeuge(Fabrik fabrik, iface::ILogger* logger, const char* name) {
    auto handle = std::make_unique<standin::Handle>();
    std::unique_ptr<Dienst> dienst(fabrik(logger, handle.get()));
    if (dienst == nullptr) {
        throw Modulfehler{std::string("Die Fabrik des Dienstes ") + name + " liefert keinen Dienst"};
    }
    handle.release();
    return dienst;
}

}  // namespace

std::unique_ptr<iface::IPalvexDataProcessingService> Sitzung::dataProcessingService() {
    return erzeuge<iface::IPalvexDataProcessingService>(
        reinterpret_cast<iface::DataProcessingServiceFactory>(fabrikFuer(iface::SERVICE_TYP_DATA_PROCESSING)),
        &hostLogger, "Datenverarbeitung");
}

std::unique_ptr<iface::IProcessingInfoService> Sitzung::processingInfoService() {
    return erzeuge<iface::IProcessingInfoService>(
        reinterpret_cast<iface::ProcessingInfoServiceFactory>(fabrikFuer(iface::SERVICE_TYP_PROCESSING_INFO)),
        &hostLogger, "Verarbeitungsinformation");
}

std::unique_ptr<iface::ISelectListService> Sitzung::selectListService() {
    return erzeuge<iface::ISelectListService>(
        reinterpret_cast<iface::SelectListServiceFactory>(fabrikFuer(iface::SERVICE_TYP_SELECT_LIST)),
        &hostLogger, "Auswahllisten");
}

int Sitzung::meldeCode(const std::string& name, int code, Schritt schritt, std::size_t funde) {
    fehlerausgabe << zusammenfassung(name, code, schritt, funde) << '\n' << "Code: " << code << '\n';
    return exitStatus(code, schritt);
}

namespace {

void zeigeHilfe(std::ostream& aus) {
    aus << "kivohost: runs the UStVA 2014 check plug-in through the host stand-in.\n"
           "\n"
           "Usage: kivohost [--plugin FILE] [--settings FILE] [--set KEY=VALUE]... COMMAND [ARGUMENTS]\n"
           "\n"
           "Options:\n"
           "  --plugin FILE      the plug-in module to load (default: the module of this build)\n"
           "  --settings FILE    the settings file (default: the default settings of this build)\n"
           "  --set KEY=VALUE    a setting that replaces the file's (may be repeated)\n"
           "  --help             this text\n"
           "\n"
           "Commands (FILE may be - for standard input):\n";
    for (const Befehl& befehl : befehle()) {
        std::string kopf = std::string(befehl.name) + (std::string(befehl.parameter).empty() ? "" : " ") +
                           befehl.parameter;
        for (const BefehlsOption& option : befehl.optionen) {
            kopf += std::string(" [") + option.name + (option.wert != nullptr ? std::string(" ") + option.wert : "") +
                    "]";
        }
        aus << "  " << kopf << "\n      " << befehl.beschreibung << "\n";
        for (const BefehlsOption& option : befehl.optionen) {
            aus << "      " << option.name << ": " << option.beschreibung << "\n";
        }
        aus << "      example: " << befehl.beispiel << "\n";
    }
    aus << "\n"
           "Exit status: 0 code 0; 1 findings (610001002); 2 bad arguments or settings;\n"
           "3 unreadable input file or unwritable output; 4 module not loaded, resolved or\n"
           "initialised; 5 the module refused the submission; 6 internal failure.\n"
           "A summary line and the code are the last lines on standard error.\n";
}

bool liesDatei(const std::string& pfad, std::string& inhalt) {
    if (pfad == "-") {
        std::ostringstream puffer;
        puffer << std::cin.rdbuf();
        inhalt = puffer.str();
        return !std::cin.bad();
    }
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) return false;
    std::ostringstream puffer;
    // An empty file fails the copy without being unreadable; only the file's
    // own state says so.
    puffer << datei.rdbuf();
    if (datei.bad()) return false;
    inhalt = puffer.str();
    return true;
}

}  // namespace

int fuehreAus(const std::vector<std::string>& argumente, std::ostream& ausgabe, std::ostream& fehlerausgabe) {
    Aufruf aufruf;
    try {
        aufruf = leseAufruf(argumente);
    } catch (const Aufruffehler& e) {
        fehlerausgabe << "kivohost: " << e.text << '\n';
        return EXIT_AUFRUF;
    }
    if (aufruf.hilfe) {
        zeigeHilfe(ausgabe);
        return EXIT_ERFOLG;
    }
    const Befehl& befehl = *findeBefehl(aufruf.befehl);

    standin::HostKonfiguration konfiguration;
    try {
        konfiguration.anwenden(standin::leseEinstellungsdatei(
            aufruf.einstellungen.empty() ? KIVOHOST_STANDARD_EINSTELLUNGEN : aufruf.einstellungen));
        for (const std::string& zuweisung : aufruf.zuweisungen) {
            konfiguration.anwenden(standin::leseZuweisung(zuweisung, "--set " + zuweisung));
        }
    } catch (const standin::Einstellungsfehler& e) {
        fehlerausgabe << "kivohost: " << e.what() << '\n';
        return EXIT_AUFRUF;
    }

    std::string eingabe;
    if (befehl.liestDatei && !liesDatei(aufruf.argumente.at(0), eingabe)) {
        fehlerausgabe << "kivohost: Datei kann nicht gelesen werden: " << aufruf.argumente.at(0) << '\n';
        return EXIT_EINGABE;
    }

    try {
        Sitzung sitzung(aufruf.modul.empty() ? KIVOHOST_STANDARD_MODUL : aufruf.modul, std::move(konfiguration),
                        std::move(eingabe), ausgabe, fehlerausgabe);
        return befehl.ausfuehren(sitzung, aufruf);
    } catch (const Modulfehler& e) {
        fehlerausgabe << "kivohost: " << e.text << '\n';
        return EXIT_MODUL;
    } catch (const std::exception& e) {
        fehlerausgabe << "kivohost: " << e.what() << '\n';
        return EXIT_INTERN;
    }
}

}  // namespace kivo::kivohost
