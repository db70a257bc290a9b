/*
 * Takes one run of the program from its argument list to its exit status and keeps the loaded
 * module alive while a command works with it. fuehreAus sets up the encoding of the error stream
 * and calls fuehreAusMit, which parses the arguments, answers help and version without a session,
 * and otherwise loads the configuration, builds a Sitzung and hands it to the command. The session
 * initialises the module with a host object that records the registered services, and later
 * service requests look up their factory in that record. Failures travel up as exceptions and are
 * turned into a message and an exit status by the run functions.
 */
#include "kivohost/sitzung.h"

#include <cstring>
#include <iostream>

#include "kivohost/aufruf.h"
#include "kivohost/befehle.h"
#include "kivohost/eingabe.h"
#include "kivohost/hilfe.h"
#include "kivohost/konfiguration.h"
#include "kivohost/orte.h"
#include "kivohost/terminal.h"
#include "plugin2/iface/plugin_exports.h"
#include "plugin2/standin/dienste.h"
#include "plugin2/standin/einstellungen.h"
#include "plugin2/standin/einstellungsdatei.h"

namespace kivo::kivohost {

using namespace kivo::plugin2;

// The logger reads its level from konfig, not from the parameter, which has been moved from by
// then. This works because konfig is declared before hostLogger in the class, and members are
// initialised in declaration order.
Sitzung::Sitzung(const std::string& modulPfad, standin::HostKonfiguration konfiguration, std::ostream& ausgabe,
                 std::ostream& fehlerausgabe, Ausgabeart art, std::uint64_t hoechsteBytes)
    : geladen(std::make_unique<Modul>(modulPfad)),
      konfig(std::move(konfiguration)),
      ausgabe(ausgabe),
      fehlerausgabe(fehlerausgabe),
      art(art),
      hoechsteBytes(hoechsteBytes),
      hostLogger(fehlerausgabe, konfig.logStufe) {
    // A constructor that throws never gets its destructor run, so from here on each handled
    // failure removes the factories itself before it throws.
    standin::installiereFabriken(konfig.einstellungen);
    if (!geladen->initialize(&pluginHost)) {
        standin::entferneFabriken();
        throw Modulfehler{"Das Modul meldet einen Fehler bei der Initialisierung"};
    }
    // Resolves each registered factory name once and drops the result, so that a name the module
    // cannot resolve ends the constructor instead of a later service request.
    for (const auto& dienst : pluginHost.dienste) {
        try {
            geladen->symbol(dienst.factoryName);
        } catch (...) {
            standin::entferneFabriken();
            throw;
        }
    }
}

// The body runs before the members are destroyed, so the factories are gone before the module is
// unloaded.
Sitzung::~Sitzung() { standin::entferneFabriken(); }

// Takes the first entry of the type if it was registered twice. The untyped pointer must be cast
// to the factory type that belongs to the same typ; the compiler cannot check that.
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
    // Ownership passes to the service only now. Released before the null check, the handle would
    // leak when the factory answers null; while still held, it is also freed if the factory
    // throws.
    handle.release();
    return dienst;
}

}  // namespace

// The service is given a pointer to the session's own logger, one reason why it must not outlive
// the session.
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

bool Sitzung::liesEingabe(const std::string& pfad, std::string& inhalt) {
    switch (liesDatei(pfad, hoechsteBytes, inhalt)) {
        case Lesefehler::Keiner: return true;
        // Shares the general message below the switch; the other failures add their reason and
        // return at once.
        case Lesefehler::Unlesbar: break;
        case Lesefehler::Ordner:
            fehlerausgabe << "kivohost: Datei kann nicht gelesen werden: " << anzeige(pfad) << " (ein Ordner)\n";
            return false;
        case Lesefehler::KeineDatei:
            fehlerausgabe << "kivohost: Datei kann nicht gelesen werden: " << anzeige(pfad) << " (keine Datei)\n";
            return false;
        case Lesefehler::ZuGross:
            // The stream takes ISO-8859-15, where DF is the sharp s. The colon after it ends the
            // hex escape; a letter from a to f there would be read as part of it.
            fehlerausgabe << "kivohost: Datei zu gro\xDF: " << anzeige(pfad) << " (mehr als " << hoechsteBytes
                          << " Bytes; --max-bytes setzt die Grenze)\n";
            return false;
    }
    fehlerausgabe << "kivohost: Datei kann nicht gelesen werden: " << anzeige(pfad) << '\n';
    return false;
}

// The code line is written even when art.leise suppresses the summary.
int Sitzung::meldeCode(const std::string& name, int code, Schritt schritt, std::size_t funde) {
    const int status = meldeZusammenfassung(name, code, schritt, funde);
    fehlerausgabe << "Code: " << code << '\n';
    return status;
}

int Sitzung::meldeZusammenfassung(const std::string& name, int code, Schritt schritt, std::size_t funde) {
    if (!art.leise) fehlerausgabe << zusammenfassung(name, code, schritt, funde) << '\n';
    return exitStatus(code, schritt);
}

std::string Sitzung::anzeige(const std::string& pfad) const { return anzeigeName(pfad, art.utf8Terminal); }

std::string anzeigeName(const std::string& pfad, bool utf8Terminal) {
    if (pfad == "-") return "(Standardeingabe)";
    if (!utf8Terminal) return pfad;
    // The error stream converts ISO-8859-15 to UTF-8; a character it lacks
    // shows as "?".
    std::string latin9;
    // Example: a umlaut typed as C3 A4 becomes E4 here, and the stream turns it back into C3 A4.
    // Passed on unconverted, the two bytes would show as two separate characters.
    utf8NachLatin9(pfad, latin9);
    return latin9;
}

std::string modulVersion(iface::VersionFunc funktion) {
    // The exports take no length; the buffer is larger than any version text.
    char puffer[256];
    // With the buffer zeroed, an export that writes nothing gives an empty text.
    std::memset(puffer, 0, sizeof puffer);
    funktion(puffer);
    // The bound keeps the length search inside the buffer even if it holds no zero byte.
    return std::string(puffer, strnlen(puffer, sizeof puffer));
}

namespace {

// Runs schreibe on the stream, through a conversion to UTF-8 when the
// terminal asks for it.
template <typename Schreiben>
int fuerTerminal(std::ostream& strom, bool utf8Terminal, Schreiben schreibe) {
    if (!utf8Terminal) return schreibe(strom);
    // The converting stream lives only for this call, so schreibe must not keep the reference.
    Utf8Strom terminal(strom);
    return schreibe(terminal);
}

int zeigeVersion(const std::string& modulPfad, std::ostream& ausgabe, std::ostream& fehlerausgabe) {
    try {
        // Loaded before anything is written, so a failed load leaves ausgabe untouched. The module
        // is not initialised for its version texts.
        const Modul modul(modulPfad);
        ausgabe << "kivohost " << KIVOHOST_VERSION << '\n'
                << "Modul: " << modulPfad << '\n'
                << "Dateiversion: " << modulVersion(modul.dateiversion) << '\n'
                << "Produktversion: " << modulVersion(modul.produktversion) << '\n';
        return EXIT_ERFOLG;
    } catch (const Modulfehler& e) {
        fehlerausgabe << "kivohost: " << e.text << '\n';
        return EXIT_MODUL;
    }
}

// Memory that runs out, in the host or in a module call, ends the run like
// any other internal failure, with a message and a code line: the code of an
// internal failure ("Interner Fehler"), which the host answers for its own.
int meldeSpeichermangel(std::ostream& fehlerausgabe) {
    fehlerausgabe << "kivohost: nicht genug Speicher\nCode: 610001032\n";
    return EXIT_INTERN;
}

// The order of the steps decides what a call needs: help works without a module, and version needs
// a module but no configuration.
int fuehreAusMit(const std::vector<std::string>& argumente, std::ostream& ausgabe, std::ostream& fehlerausgabe,
                 bool utf8Terminal) {
    Aufruf aufruf;
    try {
        aufruf = leseAufruf(argumente);
    } catch (const Aufruffehler& e) {
        fehlerausgabe << "kivohost: " << e.text << '\n';
        return EXIT_AUFRUF;
    }
    if (aufruf.hilfe) {
        // The help is text for the terminal, no result: it follows the locale.
        return fuerTerminal(ausgabe, utf8Terminal, [](std::ostream& terminal) {
            zeigeHilfe(terminal);
            return EXIT_ERFOLG;
        });
    }
    const Orte orte = standardOrte();
    // A module named in the call takes precedence over the default location.
    const std::string modulPfad = aufruf.modul.empty() ? orte.modul : aufruf.modul;
    if (modulPfad.empty()) {
        fehlerausgabe << "kivohost: Modul nicht gefunden (weder installiert neben dem Programm noch im Build-Baum); "
                         "--plugin nennt eines\n";
        return EXIT_MODUL;
    }
    if (aufruf.version) return zeigeVersion(modulPfad, ausgabe, fehlerausgabe);
    const Befehl& befehl = *findeBefehl(aufruf.befehl);

    standin::HostKonfiguration konfiguration;
    try {
        konfiguration = ladeKonfiguration(aufruf, orte.einstellungen, utf8Terminal, fehlerausgabe);
    } catch (const standin::Einstellungsfehler& e) {
        fehlerausgabe << "kivohost: " << e.what() << '\n';
        return EXIT_AUFRUF;
    }

    try {
        // Built inside the try block, so the session is destroyed before any handler below writes
        // its message.
        Sitzung sitzung(modulPfad, std::move(konfiguration), ausgabe, fehlerausgabe,
                        Ausgabeart{aufruf.leise, utf8Terminal}, aufruf.hoechsteBytes);
        return befehl.ausfuehren(sitzung, aufruf);
    } catch (const Modulfehler& e) {
        fehlerausgabe << "kivohost: " << e.text << '\n';
        return EXIT_MODUL;
    } catch (const std::bad_alloc&) {
        // The session and what its commands built are freed by now.
        return meldeSpeichermangel(fehlerausgabe);
    } catch (const std::exception& e) {
        fehlerausgabe << "kivohost: " << e.what() << '\n';
        return EXIT_INTERN;
    }
}

}  // namespace

int fuehreAus(const std::vector<std::string>& argumente, std::ostream& ausgabe, std::ostream& fehlerausgabe) {
    const bool utf8Terminal = gebietsschemaIstUtf8();
    int status = EXIT_ERFOLG;
    try {
        // Only the error stream is converted here; results reach ausgabe unchanged.
        status = fuerTerminal(fehlerausgabe, utf8Terminal, [&](std::ostream& fehler) {
            return fuehreAusMit(argumente, ausgabe, fehler, utf8Terminal);
        });
    } catch (const std::bad_alloc&) {
        // Written to the unconverted stream, which makes no difference because the message is
        // plain ASCII. This catches memory running out outside the session's own try block, for
        // instance while parsing arguments.
        status = meldeSpeichermangel(fehlerausgabe);
    }
    // What went to standard output must have arrived there whole.
    ausgabe.flush();
    // Buffered output may fail only at the flush, after the command has already reported success,
    // so the stream state is checked last.
    if (!ausgabe) {
        fuerTerminal(fehlerausgabe, utf8Terminal, [](std::ostream& fehler) {
            fehler << "kivohost: Standardausgabe kann nicht geschrieben werden\n";
            return EXIT_EINGABE;
        });
        // The larger number wins: a higher status from the command is kept, and a lower one is
        // raised to EXIT_EINGABE.
        status = std::max(status, EXIT_EINGABE);
    }
    return status;
}

}  // namespace kivo::kivohost
