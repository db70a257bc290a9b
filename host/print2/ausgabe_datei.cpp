#include "print2/ausgabe_datei.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The rights a file created by the process gets: 0666 less its umask. The
// umask is read from /proc, since asking umask() changes it for a moment for
// every thread; when /proc cannot tell, mkstemp's own 0600 stays.
mode_t rechteNeuerDateien() {
    std::ifstream status("/proc/self/status");
    for (std::string zeile; std::getline(status, zeile);) {
        if (zeile.rfind("Umask:", 0) == 0) {
            return 0666 & ~static_cast<mode_t>(std::strtoul(zeile.c_str() + 6, nullptr, 8) & 0777);
        }
    }
    return 0600;
}

// The temporary file beside the target; removed unless it was renamed.
class TemporaereDatei {
public:
    TemporaereDatei(const std::string& ordner, const std::string& ziel) : ziel(ziel), pfad(ordner + TEMPORAER) {
        deskriptor = ::mkstemp(pfad.data());
        if (deskriptor < 0) {
            scheitere("temporaere Datei nicht anlegbar");
        }
    }
    ~TemporaereDatei() {
        if (deskriptor >= 0) {
            ::close(deskriptor);
        }
        if (!umbenannt) {
            ::unlink(pfad.c_str());
        }
    }
    TemporaereDatei(const TemporaereDatei&) = delete;
    TemporaereDatei& operator=(const TemporaereDatei&) = delete;

    void schreibe(const std::string& bytes) {
        if (::fchmod(deskriptor, rechteNeuerDateien()) != 0) {
            scheitere("Rechte nicht setzbar");
        }
        std::size_t geschrieben = 0;
        while (geschrieben < bytes.size()) {
            const ssize_t anzahl = ::write(deskriptor, bytes.data() + geschrieben, bytes.size() - geschrieben);
            if (anzahl < 0 && errno == EINTR) {
                continue;
            }
            if (anzahl <= 0) {
                scheitere("Schreibfehler");
            }
            geschrieben += static_cast<std::size_t>(anzahl);
        }
        const int ergebnis = ::close(deskriptor);
        deskriptor = -1;
        if (ergebnis != 0) {
            scheitere("Schreibfehler");
        }
    }

    void benenneUm() {
        if (::rename(pfad.c_str(), ziel.c_str()) != 0) {
            scheitere("Umbenennen gescheitert");
        }
        umbenannt = true;
    }

private:
    [[noreturn]] void scheitere(const std::string& was) const {
        const int nummer = errno;
        throw DruckFehler(DRUCK_AUSGABE_FEHLER, "PDF-Datei " + ziel + " kann nicht geschrieben werden: " + was +
                                                    " (" + std::strerror(nummer) + ")");
    }

    std::string ziel;
    std::string pfad;
    int deskriptor = -1;
    bool umbenannt = false;
};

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
    TemporaereDatei datei(ordner, pfad);
    datei.schreibe(bytes);
    datei.benenneUm();
}

}  // namespace kivo::print2::intern
