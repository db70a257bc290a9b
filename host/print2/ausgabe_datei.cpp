#include "print2/ausgabe_datei.h"

#include <cstring>

#include <sys/stat.h>

#include "dateien/ersetze_datei.h"
#include "print2/print_engine.h"
#include "print2/vorlagen_dokument.h"

namespace kivo::print2::intern {
namespace {

constexpr const char* ENDUNG = ".pdf";
constexpr const char* KUERZUNG = "--";
constexpr const char* TEMPORAER = "/.kivoprint-XXXXXX";

bool erlaubt(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
}

bool hatEndung(const std::string& name) {
    const std::size_t laenge = std::strlen(ENDUNG);
    return name.size() > laenge && name.compare(name.size() - laenge, laenge, ENDUNG) == 0;
}

// The stem within platz bytes: its first and its last bytes with the mark
// between them. The end gets the smaller half, which still holds a tax
// number and "_Preview" whole.
std::string gekuerzt(const std::string& stamm, std::size_t platz) {
    if (stamm.size() <= platz) {
        return stamm;
    }
    const std::size_t marke = std::strlen(KUERZUNG);
    const std::size_t ende = (platz - marke) / 2;
    const std::size_t anfang = platz - marke - ende;
    return stamm.substr(0, anfang) + KUERZUNG + stamm.substr(stamm.size() - ende);
}

// What stands in the way of a file of this name, or null when nothing does
// (no entry, a regular file, or a symbolic link, which the rename replaces).
const char* hindernis(const std::string& pfad) {
    struct stat eintrag {};
    if (::lstat(pfad.c_str(), &eintrag) != 0 || S_ISREG(eintrag.st_mode) || S_ISLNK(eintrag.st_mode)) {
        return nullptr;
    }
    if (S_ISDIR(eintrag.st_mode)) return "ein Verzeichnis";
    if (S_ISFIFO(eintrag.st_mode)) return "eine benannte Pipe";
    if (S_ISSOCK(eintrag.st_mode)) return "ein Socket";
    if (S_ISCHR(eintrag.st_mode) || S_ISBLK(eintrag.st_mode)) return "eine Geraetedatei";
    return "keine regulaere Datei";
}

// Why writing the PDF failed, in the words of the engine's messages.
const char* schrittText(kivo::dateien::Schreibfehler::Schritt schritt) {
    using Schritt = kivo::dateien::Schreibfehler::Schritt;
    switch (schritt) {
        case Schritt::Anlegen: return "temporaere Datei nicht anlegbar";
        case Schritt::Rechte: return "Rechte nicht setzbar";
        case Schritt::Umbenennen: return "Umbenennen gescheitert";
        case Schritt::Schreiben:
        case Schritt::Keiner: break;
    }
    return "Schreibfehler";
}

}  // namespace

std::string sichererDateiname(const std::string& wunsch) {
    std::string name = wunsch;
    for (char& c : name) {
        if (!erlaubt(c)) {
            c = '_';
        }
    }
    if (name.empty() || name == "." || name == "..") {
        throw DruckFehler(DRUCK_DATEINAME_UNGUELTIG, "Ungueltiger Name der Ausgabedatei: \"" + wunsch + "\"");
    }
    return name;
}

std::string dateinameMitAnhang(const std::string& name, const std::string& anhang) {
    const std::string endung = hatEndung(name) ? ENDUNG : "";
    const std::string stamm = name.substr(0, name.size() - endung.size());
    return gekuerzt(stamm, LAENGSTER_DATEINAME - endung.size() - anhang.size()) + anhang + endung;
}

void schreibeDatei(const std::string& ordner, const std::string& name, const std::string& bytes) {
    const std::string pfad = ordner + "/" + name;
    if (const char* was = hindernis(pfad)) {
        throw DruckFehler(DRUCK_AUSGABE_FEHLER,
                          "PDF-Datei " + pfad + " kann nicht geschrieben werden: unter dem Namen steht " + was);
    }
    const kivo::dateien::Schreibfehler fehler = kivo::dateien::ersetzeDatei(pfad, ordner + TEMPORAER, bytes);
    if (fehler) {
        throw DruckFehler(DRUCK_AUSGABE_FEHLER, "PDF-Datei " + pfad + " kann nicht geschrieben werden: " +
                                                    schrittText(fehler.schritt) + " (" +
                                                    std::strerror(fehler.nummer) + ")");
    }
}

}  // namespace kivo::print2::intern
