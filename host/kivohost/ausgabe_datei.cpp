#include "kivohost/ausgabe_datei.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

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

bool schreibeGanz(int datei, const std::string& inhalt) {
    std::size_t geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        const ssize_t teil = ::write(datei, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        if (teil < 0 && errno == EINTR) continue;
        if (teil <= 0) return false;
        geschrieben += static_cast<std::size_t>(teil);
    }
    return true;
}

}  // namespace

bool schreibeAusgabedatei(const std::string& ordner, const std::string& name, const std::string& inhalt,
                          std::string& grund) {
    std::string temporaer = ordner + "/." + name + ".XXXXXX";
    const int datei = ::mkstemp(temporaer.data());
    if (datei < 0) {
        grund = grundVon(errno);
        return false;
    }
    // mkstemp makes the file for its owner only; the result gets the usual
    // rights of a new file.
    const mode_t maske = ::umask(0);
    ::umask(maske);
    ::fchmod(datei, 0666 & ~maske);
    const bool ganz = schreibeGanz(datei, inhalt);
    const int fehlerNachSchreiben = errno;
    const bool geschlossen = ::close(datei) == 0;
    if (!ganz || !geschlossen) {
        grund = grundVon(ganz ? errno : fehlerNachSchreiben);
        ::unlink(temporaer.c_str());
        return false;
    }
    if (std::rename(temporaer.c_str(), (ordner + "/" + name).c_str()) != 0) {
        grund = grundVon(errno);
        ::unlink(temporaer.c_str());
        return false;
    }
    return true;
}

}  // namespace kivo::kivohost
