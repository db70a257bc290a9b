#include "kivohost/ausgabe_datei.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "dateien/ersetze_datei.h"

namespace kivo::kivohost {

namespace {

// The reason of a failed system call as the host's messages give it: in
// German, as every text of kivohost; a number without a text of its own
// keeps the system's text beside it.
std::string grundVon(int nummer) {
    struct Grund {
        int nummer;
        const char* text;
    };
    static const Grund gruende[] = {
        {ENOENT, "Ordner nicht vorhanden"},
        {EISDIR, "unter dem Namen steht ein Ordner"},
        {ENOTDIR, "ein Teil des Pfades ist kein Ordner"},
        {EACCES, "keine Berechtigung"},
        {EPERM, "keine Berechtigung"},
        {EROFS, "Dateisystem nur lesbar"},
        {ENOSPC, "kein Platz auf dem Datentr\xE4ger"},
        {EDQUOT, "Speicherkontingent ersch\xF6pft"},
        {EFBIG, "Datei zu gro\xDF"},
        {ENAMETOOLONG, "Name zu lang"},
        {EMFILE, "zu viele offene Dateien"},
        {EIO, "Ein-/Ausgabefehler"},
    };
    for (const Grund& grund : gruende) {
        if (grund.nummer == nummer) return grund.text;
    }
    return "Systemfehler " + std::to_string(nummer) + ": " + std::strerror(nummer);
}

}  // namespace

bool schreibeAusgabedatei(const std::string& ordner, const std::string& name, const std::string& inhalt,
                          std::string& grund) {
    const kivo::dateien::Schreibfehler fehler =
        kivo::dateien::ersetzeDatei(ordner + "/" + name, ordner + "/." + name + ".XXXXXX", inhalt);
    if (fehler) grund = grundVon(fehler.nummer);
    return !fehler;
}

}  // namespace kivo::kivohost
