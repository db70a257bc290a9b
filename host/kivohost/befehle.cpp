#include "kivohost/befehle.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <list>
#include <map>
#include <set>

#include "kivohost/aufruf.h"
#include "kivohost/ausgabe_datei.h"
#include "kivohost/druckbibliothek.h"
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

namespace fs = std::filesystem;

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
    aus << "Dateiversion: " << modulVersion(sitzung.modul().dateiversion) << '\n';
    aus << "Produktversion: " << modulVersion(sitzung.modul().produktversion) << '\n';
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

int read(Sitzung& sitzung, const Aufruf& aufruf) {
    const std::string& pfad = aufruf.argumente.at(0);
    std::string eingabe;
    if (!sitzung.liesEingabe(pfad, eingabe)) return EXIT_EINGABE;
    // The context holds the plug-in's list; both go before the service.
    kivo::plugin2::standin::ProcessingContext kontext(std::move(eingabe), sitzung.konfiguration());
    const auto dienst = sitzung.dataProcessingService();
    const int code = dienst->readNutzdaten(&kontext, 0, 0);
    if (code == 0 && kontext.getNutzdaten() != nullptr) {
        kontext.getNutzdaten()->toString(&sitzung.logger());
    }
    return sitzung.meldeCode(sitzung.anzeige(pfad), code, Schritt::Lesen);
}

// The folder of --out: an existing folder we may write into. Empty when the
// option is not given; false (with a message) when it cannot be used.
bool ausgabeOrdner(Sitzung& sitzung, const Aufruf& aufruf, const std::string& vorgabe, std::string& ordner) {
    const auto option = aufruf.befehlsOptionen.find("--out");
    ordner = option != aufruf.befehlsOptionen.end() ? option->second : vorgabe;
    if (option == aufruf.befehlsOptionen.end() && vorgabe.empty()) return true;
    std::error_code egal;
    if (ordner.empty() || !fs::is_directory(ordner, egal)) {
        sitzung.fehler() << "kivohost: kein Ordner f\xFC" "r --out: " << sitzung.anzeige(ordner) << '\n';
        return false;
    }
    if (::access(ordner.c_str(), W_OK | X_OK) != 0) {
        sitzung.fehler() << "kivohost: in den Ordner f\xFC" "r --out kann nicht geschrieben werden: "
                         << sitzung.anzeige(ordner) << '\n';
        return false;
    }
    return true;
}

// The names of check's result files in one call: "<file name>.ergebnis.xml",
// a second file of the same name "<file name>_2.ergebnis.xml", standard input
// "stdin". A numbered name that another file's own name already took (an
// input named "a.xml_2" beside two "a.xml") is passed over, so no result
// replaces another.
class Ergebnisnamen {
public:
    std::string fuer(const std::string& pfad) {
        const std::string name = pfad == "-" ? "stdin" : fs::path(pfad).filename().string();
        std::string ergebnis;
        do {
            const int nummer = ++naechsteNummer[name];
            ergebnis = (nummer == 1 ? name : name + "_" + std::to_string(nummer)) + ".ergebnis.xml";
        } while (!vergeben.insert(ergebnis).second);
        return ergebnis;
    }

private:
    std::map<std::string, int> naechsteNummer;
    std::set<std::string> vergeben;
};

// The plug-in's document as it is, or with --utf8 converted and declared so.
std::string dokumentFuerAusgabe(const Aufruf& aufruf, const std::string& dokument) {
    return aufruf.befehlsOptionen.count("--utf8") > 0 ? dokumentNachUtf8(dokument) : dokument;
}

// Flushes standard output; EXIT_EINGABE, with a message naming what of which
// file did not arrive whole, when it failed. Reported here, for this file;
// the next file tries again.
int pruefeStandardausgabe(Sitzung& sitzung, const char* was, const std::string& pfad) {
    sitzung.aus().flush();
    if (sitzung.aus()) return EXIT_ERFOLG;
    sitzung.aus().clear();
    sitzung.fehler() << "kivohost: " << was << " zu " << sitzung.anzeige(pfad)
                     << " kann nicht vollst\xE4ndig auf die Standardausgabe geschrieben werden\n";
    return EXIT_EINGABE;
}

// Writes a result document to standard output, or into the folder when one
// is given; EXIT_EINGABE (with a message naming it) when it cannot be written whole.
int schreibeErgebnis(Sitzung& sitzung, const std::string& ordner, const std::string& name,
                     const std::string& pfad, const std::string& dokument) {
    if (ordner.empty()) {
        sitzung.aus() << dokument;
        return pruefeStandardausgabe(sitzung, "das Ergebnis", pfad);
    }
    std::string grund;
    if (schreibeAusgabedatei(ordner, name, dokument, grund)) return EXIT_ERFOLG;
    sitzung.fehler() << "kivohost: Ergebnisdatei kann nicht geschrieben werden: "
                     << sitzung.anzeige((fs::path(ordner) / name).string()) << " (" << grund << ")\n";
    return EXIT_EINGABE;
}

// What the module answered to reading and checking one submission.
struct Pruefung {
    int code;
    Schritt schritt;  // the step that answered the code
    std::string ergebnis;
};

// Reads and checks the bytes in a context and with services of their own,
// with the session's settings, as check does.
Pruefung pruefe(Sitzung& sitzung, std::string eingabe) {
    // The context holds the plug-in's list; both go before the service.
    kivo::plugin2::standin::ProcessingContext kontext(std::move(eingabe), sitzung.konfiguration());
    kivo::plugin2::standin::DefinitionProvider definitionen(sitzung.konfiguration());
    kivo::plugin2::standin::ErrorTextProvider fehlertexte(sitzung.konfiguration().fehlertexte);
    const auto dienst = sitzung.dataProcessingService();
    const int code = dienst->readNutzdaten(&kontext, 0, 0);
    if (code != 0) return {code, Schritt::Lesen, std::string()};
    std::string ergebnis;
    return {dienst->bearbeiteVorgang(&kontext, &definitionen, &fehlertexte, nullptr, ergebnis), Schritt::Pruefen,
            std::move(ergebnis)};
}

int pruefeDatei(Sitzung& sitzung, const Aufruf& aufruf, const std::string& pfad, const std::string& ordner,
                Ergebnisnamen& namen) {
    std::string eingabe;
    if (!sitzung.liesEingabe(pfad, eingabe)) return EXIT_EINGABE;
    const Pruefung pruefung = pruefe(sitzung, std::move(eingabe));
    if (pruefung.schritt == Schritt::Lesen) return sitzung.meldeCode(sitzung.anzeige(pfad), pruefung.code, Schritt::Lesen);
    const int schreibstatus = pruefung.ergebnis.empty() ? EXIT_ERFOLG
                                                        : schreibeErgebnis(sitzung, ordner, namen.fuer(pfad), pfad,
                                                                           dokumentFuerAusgabe(aufruf, pruefung.ergebnis));
    const int status = sitzung.meldeCode(sitzung.anzeige(pfad), pruefung.code, Schritt::Pruefen,
                                         zaehleFunde(pruefung.ergebnis));
    return std::max(status, schreibstatus);
}

int check(Sitzung& sitzung, const Aufruf& aufruf) {
    std::string ordner;
    if (!ausgabeOrdner(sitzung, aufruf, "", ordner)) return EXIT_AUFRUF;
    Ergebnisnamen namen;
    int status = EXIT_ERFOLG;
    for (const std::string& pfad : aufruf.argumente) {
        status = std::max(status, pruefeDatei(sitzung, aufruf, pfad, ordner, namen));
    }
    return status;
}

int selectList(Sitzung& sitzung, const Aufruf& aufruf) {
    const auto dienst = sitzung.selectListService();
    std::string ergebnis;
    const std::string feld = aufruf.argumente.empty() ? std::string() : aufruf.argumente[0];
    const int code = dienst->getSelectList(feld, ergebnis);
    sitzung.aus() << dokumentFuerAusgabe(aufruf, ergebnis);
    return sitzung.meldeCode(feld.empty() ? "select-list" : "select-list " + feld, code, Schritt::Auswahlliste);
}

int druckeDatei(Sitzung& sitzung, const kivo::plugin2::standin::HostKonfiguration& konfiguration,
                kivo::print2::PrintEngine& engine, const std::string& pfad, const std::string& ordner) {
    std::string eingabe;
    if (!sitzung.liesEingabe(pfad, eingabe)) return EXIT_EINGABE;
    // The check reads a copy of the bytes of its own, so that the print is
    // the one it would be without it.
    std::string zurPruefung = eingabe;
    // Context and service go before the engine, which holds the print
    // objects the plug-in registered.
    kivo::plugin2::standin::ProcessingContext kontext(std::move(eingabe), konfiguration);
    kivo::plugin2::standin::DefinitionProvider definitionen(konfiguration);
    const auto dienst = sitzung.dataProcessingService();
    int code = dienst->readNutzdaten(&kontext, 0, 0);
    if (code != 0) return sitzung.meldeCode(sitzung.anzeige(pfad), code, Schritt::Lesen);
    const std::size_t vorher = engine.getErzeugtePdfs().size();
    code = dienst->drucke(&kontext, &definitionen, &engine, 0);
    const auto& pdfs = engine.getErzeugtePdfs();
    for (std::size_t i = vorher; i < pdfs.size(); ++i) {
        sitzung.aus() << (fs::path(ordner) / pdfs[i].dateiname).string() << '\n';
    }
    const int listenstatus = pruefeStandardausgabe(sitzung, "die Liste der PDF-Dateien", pfad);
    // What a check of the same bytes finds: its summary line and status, as
    // check gives them; the PDFs are printed whatever it finds.
    const Pruefung pruefung = pruefe(sitzung, std::move(zurPruefung));
    const int pruefstatus = sitzung.meldeZusammenfassung(sitzung.anzeige(pfad), pruefung.code, pruefung.schritt,
                                                         zaehleFunde(pruefung.ergebnis));
    return std::max({pruefstatus, listenstatus, sitzung.meldeCode(sitzung.anzeige(pfad), code, Schritt::Drucken)});
}

int print(Sitzung& sitzung, const Aufruf& aufruf) {
    std::string ordner;
    if (!ausgabeOrdner(sitzung, aufruf, ".", ordner)) return EXIT_AUFRUF;
    kivo::plugin2::standin::HostKonfiguration konfiguration = sitzung.konfiguration();
    if (konfiguration.druckModus == 1) {
        konfiguration.transfer.vorschau = true;
    }
    // One engine for every file, so that two blocks of one tax number get
    // two names even from two files.
    const auto engine = erzeugePrintEngine(&sitzung.logger(), konfiguration.druckModus, konfiguration.betriebsmodus,
                                           kivo::print2::PrintEngine::Ausgabe::Ordner, ordner);
    int status = EXIT_ERFOLG;
    for (const std::string& pfad : aufruf.argumente) {
        status = std::max(status, druckeDatei(sitzung, konfiguration, *engine, pfad, ordner));
    }
    return status;
}

const BefehlsOption UTF8 = {"--utf8", nullptr, "das Dokument nach UTF-8 umgewandelt und so deklariert"};

}  // namespace

const std::vector<Befehl>& befehle() {
    static const std::vector<Befehl> tabelle{
        {"info", "", 0, 0, false,
         "die Diensttypen, Versionstexte und registrierten Dienste des Moduls",
         "kivohost info", {}, &info},
        {"processing-info", "", 0, 0, false,
         "die Eigenschaften des Verarbeitungsinformations-Dienstes",
         "kivohost processing-info", {}, &processingInfo},
        {"read", "DATEI", 1, 1, true,
         "liest eine Lieferung in ihre Nutzdatenbl\xF6" "cke und protokolliert sie (ab -v; die Standardausgabe "
         "bleibt leer)",
         "kivohost -v read samples/ustva_2014_januar.xml", {}, &read},
        {"check", "DATEI...", 1, BELIEBIG_VIELE, true,
         "pr\xFC" "ft jede Lieferung und gibt je ein Ergebnisdokument aus (keines bei einem Fehlercode)",
         "kivohost check samples/ustva_2014_januar.xml",
         {UTF8, {"--out", "ORDNER", "jedes Ergebnis in ORDNER/<Dateiname>.ergebnis.xml statt auf die Standardausgabe"}},
         &check},
        {"print", "DATEI...", 1, BELIEBIG_VIELE, true,
         "druckt jeden Nutzdatenblock in ein PDF, nennt die geschriebenen Dateien und meldet, was eine "
         "Pr\xFC" "fung derselben Bytes findet",
         "kivohost print samples/ustva_2014_januar.xml --out /tmp",
         {{"--out", "ORDNER", "der Ordner der PDF-Dateien (Vorgabe: der aktuelle Ordner)"}}, &print},
        {"select-list", "[FELD]", 0, 1, false,
         "die Wertelisten der offenen Aufz\xE4hlungsfelder des Formulars, oder eines Feldes; das Formular 2014 "
         "hat keine, daher immer Code 610001008 (Status 5)",
         "kivohost select-list", {UTF8}, &selectList},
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
