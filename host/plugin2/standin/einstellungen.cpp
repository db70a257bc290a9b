/*
 * Supplies settings and file access to plug-ins through factories registered by id.
 * installiereFabriken stores the values in one process-wide map and registers two functions; the
 * settings factory then copies that map into each object it makes. Objects already handed out
 * therefore keep their values when the map is replaced or cleared.
 */
#include "plugin2/standin/einstellungen.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "plugin2/iface/factory.h"

namespace kivo::plugin2::standin {

Einstellungen::Einstellungen(std::map<std::string, std::string> werte) : werte(std::move(werte)) {}

Einstellungen::~Einstellungen() = default;

int Einstellungen::getString(const std::string& schluessel, std::string& wert) {
    const auto eintrag = werte.find(schluessel);
    // On a miss wert keeps its old content, so a caller can preset a default.
    if (eintrag == werte.end()) return 1;
    wert = eintrag->second;
    return 0;
}

int Einstellungen::getInt(const std::string& schluessel, int& wert) {
    const auto eintrag = werte.find(schluessel);
    if (eintrag == werte.end()) return 1;
    const std::string& text = eintrag->second;
    const std::size_t anfang = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    // Refuses an empty text, a lone sign and anything but digits after the sign. strtoll would
    // otherwise skip leading blanks and stop quietly at a stray letter.
    if (anfang == text.size() || text.find_first_not_of("0123456789", anfang) != std::string::npos) return 2;
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE has to be
    // removed first. 99999999999 fits long long and is caught by the comparison with INT_MAX
    // instead.
    errno = 0;
    const long long zahl = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE || zahl < INT_MIN || zahl > INT_MAX) return 2;
    wert = static_cast<int>(zahl);
    return 0;
}

FileSystemObject::FileSystemObject() = default;

FileSystemObject::~FileSystemObject() = default;

void FileSystemObject::setPfad(const std::string& neu) { pfad = neu; }

int FileSystemObject::getTyp() {
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file counts as a file.
    if (pfad.empty() || ::stat(pfad.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return TYP_UNBEKANNT;
    }
    return TYP_DATEI;
}

bool FileSystemObject::readInhalt(std::string& inhalt) {
    inhalt.clear();
    // Checked before opening, since opening a FIFO could block and a directory has no bytes to
    // read.
    if (getTyp() != TYP_DATEI) return false;
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) return false;
    std::ostringstream puffer;
    puffer << datei.rdbuf();
    // An empty file sets the failure bit on puffer, not on datei. Testing datei.bad() thus reports
    // success with an empty text for it, and false after a read error.
    if (datei.bad()) return false;
    inhalt = puffer.str();
    return true;
}

namespace {

std::map<std::string, std::string>& installierteEinstellungen() {
    static std::map<std::string, std::string> werte;
    return werte;
}

void* neueEinstellungen() {
    // The cast to the interface comes before the conversion to void*, because a void* may be cast
    // back only to the type it was made from.
    return static_cast<kivo::plugin2::iface::IEinstellungen*>(new Einstellungen(installierteEinstellungen()));
}

void* neuesFileSystemObject() {
    return static_cast<kivo::plugin2::iface::IFileSystemObject*>(new FileSystemObject());
}

}  // namespace

void installiereFabriken(const std::map<std::string, std::string>& einstellungen) {
    // The values are in place before the factories are registered, so no object is built over the
    // previous map by the new registration.
    installierteEinstellungen() = einstellungen;
    kivo::plugin2::iface::setFactoryFuncById(kivo::plugin2::iface::FACTORY_EINSTELLUNGEN, &neueEinstellungen);
    kivo::plugin2::iface::setFactoryFuncById(kivo::plugin2::iface::FACTORY_FILE_SYSTEM_OBJECT,
                                             &neuesFileSystemObject);
}

void entferneFabriken() {
    kivo::plugin2::iface::setFactoryFuncById(kivo::plugin2::iface::FACTORY_EINSTELLUNGEN, nullptr);
    kivo::plugin2::iface::setFactoryFuncById(kivo::plugin2::iface::FACTORY_FILE_SYSTEM_OBJECT, nullptr);
    installierteEinstellungen().clear();
}

}  // namespace kivo::plugin2::standin
