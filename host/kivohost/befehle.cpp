#include "kivohost/befehle.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <list>

#include "kivohost/aufruf.h"
#include "kivohost/sitzung.h"
#include "kivohost/trennsatz.h"
#include "kivohost/utf8_ausgabe.h"
#include "plugin2/iface/nutzdaten.h"
#include "plugin2/standin/definition_provider.h"
#include "plugin2/standin/dienste.h"
#include "plugin2/standin/processing_context.h"
#include "print2/print_engine.h"

namespace kivo::kivohost {

namespace {

std::string version(kivo::plugin2::iface::VersionFunc funktion) {
    // The exports take no length; the buffer is larger than any version text.
    char puffer[256];
    std::memset(puffer, 0, sizeof puffer);
    funktion(puffer);
    return std::string(puffer, strnlen(puffer, sizeof puffer));
}

void zeigePaare(std::ostream& aus, const std::string& satz) {
    std::vector<std::pair<std::string, std::string>> paare;
    const bool lesbar = leseTrennsatz(satz, paare);
    for (const auto& paar : paare) {
        aus << "  " << paar.first << " = " << paar.second << '\n';
    }
    if (!lesbar) {
        aus << "  (kein Satz aus Schl\xFC" "ssel/Wert-Paaren, " << satz.size() << " Bytes)\n";
    }
}

int info(Sitzung& sitzung, const Aufruf&) {
    std::ostream& aus = sitzung.aus();
    std::list<int> typen;
    sitzung.modul().getTypes(&typen);
    aus << "Typen:";
    for (const int typ : typen) aus << ' ' << typ;
    aus << '\n';
    aus << "Dateiversion: " << version(sitzung.modul().dateiversion) << '\n';
    aus << "Produktversion: " << version(sitzung.modul().produktversion) << '\n';
    for (const auto& v : sitzung.host().versionen) {
        aus << "Registrierte Versionen: Produkt " << v.produkt << "; Datei " << v.datei << "; Bibliothek "
            << v.bibliothek << '\n';
    }
    for (const auto& dienst : sitzung.host().dienste) {
        aus << "Dienst Typ " << dienst.typ << ": " << dienst.factoryName << " (" << dienst.pluginName << ")\n";
        zeigePaare(aus, dienst.eigenschaften);
    }
    return EXIT_ERFOLG;
}

int processingInfo(Sitzung& sitzung, const Aufruf&) {
    const auto dienst = sitzung.processingInfoService();
    std::string satz;
    if (!dienst->getInfo(satz)) {
        sitzung.fehler() << "kivohost: getInfo meldet einen Fehler\n";
        return EXIT_INTERN;
    }
    zeigePaare(sitzung.aus(), satz);
    return EXIT_ERFOLG;
}

// The input file as the summary line names it.
std::string eingabeName(const Aufruf& aufruf) {
    const std::string& pfad = aufruf.argumente.at(0);
    return pfad == "-" ? "(Standardeingabe)" : pfad;
}

int read(Sitzung& sitzung, const Aufruf& aufruf) {
    // The context holds the plug-in's list; both go before the service.
    kivo::plugin2::standin::ProcessingContext kontext(sitzung.eingabe(), sitzung.konfiguration());
    const auto dienst = sitzung.dataProcessingService();
    const int code = dienst->readNutzdaten(&kontext, 0, 0);
    if (code == 0 && kontext.getNutzdaten() != nullptr) {
        kontext.getNutzdaten()->toString(&sitzung.logger());
    }
    return sitzung.meldeCode(eingabeName(aufruf), code, Schritt::Lesen);
}

// The plug-in's document as it is, or with --utf8 converted and declared so.
void zeigeDokument(Sitzung& sitzung, const Aufruf& aufruf, const std::string& dokument) {
    sitzung.aus() << (aufruf.befehlsOptionen.count("--utf8") > 0 ? dokumentNachUtf8(dokument) : dokument);
}

int check(Sitzung& sitzung, const Aufruf& aufruf) {
    // The context holds the plug-in's list; both go before the service.
    kivo::plugin2::standin::ProcessingContext kontext(sitzung.eingabe(), sitzung.konfiguration());
    kivo::plugin2::standin::DefinitionProvider definitionen(sitzung.konfiguration());
    kivo::plugin2::standin::ErrorTextProvider fehlertexte(sitzung.konfiguration().fehlertexte);
    const auto dienst = sitzung.dataProcessingService();
    int code = dienst->readNutzdaten(&kontext, 0, 0);
    if (code != 0) return sitzung.meldeCode(eingabeName(aufruf), code, Schritt::Lesen);
    std::string ergebnis;
    code = dienst->bearbeiteVorgang(&kontext, &definitionen, &fehlertexte, nullptr, ergebnis);
    zeigeDokument(sitzung, aufruf, ergebnis);
    return sitzung.meldeCode(eingabeName(aufruf), code, Schritt::Pruefen, zaehleFunde(ergebnis));
}

int selectList(Sitzung& sitzung, const Aufruf& aufruf) {
    const auto dienst = sitzung.selectListService();
    std::string ergebnis;
    const std::string feld = aufruf.argumente.empty() ? std::string() : aufruf.argumente[0];
    const int code = dienst->getSelectList(feld, ergebnis);
    zeigeDokument(sitzung, aufruf, ergebnis);
    return sitzung.meldeCode(feld.empty() ? "select-list" : "select-list " + feld, code, Schritt::Auswahlliste);
}

// The folder the PDFs go into: --out DIR, else the current one. It must be an
// existing folder we may write into.
bool ausgabeOrdner(const Aufruf& aufruf, std::string& ordner, std::string& fehler) {
    const auto option = aufruf.befehlsOptionen.find("--out");
    ordner = option != aufruf.befehlsOptionen.end() ? option->second : std::string(".");
    std::error_code egal;
    if (ordner.empty() || !std::filesystem::is_directory(ordner, egal)) {
        fehler = "kein Ordner f\xFC" "r --out: " + ordner;
        return false;
    }
    if (::access(ordner.c_str(), W_OK | X_OK) != 0) {
        fehler = "in den Ordner f\xFC" "r --out kann nicht geschrieben werden: " + ordner;
        return false;
    }
    return true;
}

int print(Sitzung& sitzung, const Aufruf& aufruf) {
    std::string ordner;
    std::string fehler;
    if (!ausgabeOrdner(aufruf, ordner, fehler)) {
        sitzung.fehler() << "kivohost: " << fehler << '\n';
        return EXIT_AUFRUF;
    }
    kivo::plugin2::standin::HostKonfiguration konfiguration = sitzung.konfiguration();
    if (konfiguration.druckModus == 1) {
        konfiguration.transfer.vorschau = true;
    }
    // Context, engine (with the print objects the plug-in registered) and
    // service all go before the session unloads the module.
    kivo::plugin2::standin::ProcessingContext kontext(sitzung.eingabe(), konfiguration);
    kivo::plugin2::standin::DefinitionProvider definitionen(konfiguration);
    kivo::print2::PrintEngine engine(&sitzung.logger(), konfiguration.druckModus, konfiguration.betriebsmodus,
                                     kivo::print2::PrintEngine::Ausgabe::Ordner, ordner);
    const auto dienst = sitzung.dataProcessingService();
    int code = dienst->readNutzdaten(&kontext, 0, 0);
    if (code != 0) return sitzung.meldeCode(eingabeName(aufruf), code, Schritt::Lesen);
    code = dienst->drucke(&kontext, &definitionen, &engine, 0);
    for (const auto& pdf : engine.getErzeugtePdfs()) {
        sitzung.aus() << (std::filesystem::path(ordner) / pdf.dateiname).string() << '\n';
    }
    return sitzung.meldeCode(eingabeName(aufruf), code, Schritt::Drucken);
}

const BefehlsOption UTF8 = {"--utf8", nullptr, "prints the document converted to UTF-8 and declared so"};

}  // namespace

const std::vector<Befehl>& befehle() {
    static const std::vector<Befehl> tabelle{
        {"info", "", 0, 0, false,
         "the module's service types, version texts and what it registers",
         "kivohost info", {}, &info},
        {"processing-info", "", 0, 0, false,
         "the properties of the processing-information service",
         "kivohost processing-info", {}, &processingInfo},
        {"read", "FILE", 1, 1, true,
         "reads a submission into its blocks and logs them (stdout stays empty)",
         "kivohost read submission.xml", {}, &read},
        {"check", "FILE", 1, 1, true,
         "checks a submission and prints the result document (nothing for a failure code)",
         "kivohost check samples/ustva_2014_januar.xml", {UTF8}, &check},
        {"print", "FILE", 1, 1, true,
         "prints each block of a submission into a PDF and lists the files written",
         "kivohost print samples/ustva_2014_januar.xml --out /tmp",
         {{"--out", "DIR", "the folder the PDFs go into (default: the current folder)"}}, &print},
        {"select-list", "[FIELD]", 0, 1, false,
         "prints the value lists of the form's open enumeration fields, or of one field",
         "kivohost select-list Zeitraum", {UTF8}, &selectList},
    };
    return tabelle;
}

const Befehl* findeBefehl(const std::string& name) {
    for (const Befehl& befehl : befehle()) {
        if (name == befehl.name) return &befehl;
    }
    return nullptr;
}

}  // namespace kivo::kivohost
