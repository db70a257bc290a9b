/*
 * Locates the module and the settings from the path of the running executable, so the working
 * directory plays no part. The installed layout is tried first, and the build tree's file is read
 * only when no module lies there. A failed lookup ends in empty strings.
 */
#include "kivohost/orte.h"

#include <filesystem>
#include <fstream>

namespace kivo::kivohost {

namespace fs = std::filesystem;

std::string programmOrdner() {
    std::error_code fehler;
    const fs::path programm = fs::read_symlink("/proc/self/exe", fehler);
    return fehler ? std::string() : programm.parent_path().string();
}

Orte standardOrte() {
    const std::string ordner = programmOrdner();
    if (ordner.empty()) return {};
    const fs::path installiert = fs::path(ordner) / "..";
    const fs::path modul = installiert / "lib" / "libustva_2014.so";
    std::error_code egal;
    if (fs::is_regular_file(modul, egal)) {
        // Canonical form resolves the "..": P/bin/../lib becomes P/lib. Only the module was tested
        // for existence, not the settings file.
        return {fs::weakly_canonical(modul, egal).string(),
                fs::weakly_canonical(installiert / "share" / "kivo" / "standard.einstellungen", egal).string()};
    }
    // The build tree: two lines "modul=PATH" and "einstellungen=PATH".
    Orte orte;
    std::ifstream datei(fs::path(ordner) / "kivohost.orte");
    for (std::string zeile; std::getline(datei, zeile);) {
        const std::size_t gleich = zeile.find('=');
        if (gleich == std::string::npos) continue;
        const std::string schluessel = zeile.substr(0, gleich);
        if (schluessel == "modul") orte.modul = zeile.substr(gleich + 1);
        if (schluessel == "einstellungen") orte.einstellungen = zeile.substr(gleich + 1);
    }
    return orte;
}

}  // namespace kivo::kivohost
