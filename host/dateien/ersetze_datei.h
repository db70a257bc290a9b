#pragma once
// Writing a file of a host into a folder so that no one ever sees half of it
// and a link planted under its name is replaced, never followed: the bytes go
// into a fresh temporary file beside the target, which is then renamed onto
// the target's name. Shared by the hosts' writers (result documents, PDFs);
// each words its own messages.

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace kivo::dateien {

// The step that failed, with the system's error number.
struct Schreibfehler {
    enum class Schritt { Keiner, Anlegen, Rechte, Schreiben, Umbenennen };
    Schritt schritt = Schritt::Keiner;
    int nummer = 0;

    explicit operator bool() const { return schritt != Schritt::Keiner; }
};

// The rights a file created by the process gets: 0666 less its umask. The
// umask is read from /proc, since asking umask() changes it for a moment for
// every thread; when /proc cannot tell, mkstemp's own 0600 stays.
inline mode_t rechteNeuerDateien() {
    std::ifstream status("/proc/self/status");
    for (std::string zeile; std::getline(status, zeile);) {
        if (zeile.rfind("Umask:", 0) == 0) {
            return 0666 & ~static_cast<mode_t>(std::strtoul(zeile.c_str() + 6, nullptr, 8) & 0777);
        }
    }
    return 0600;
}

// Writes inhalt as ziel through a temporary file made from vorlage (a path in
// ziel's folder ending in "XXXXXX", as mkstemp takes it). The temporary file
// is removed whenever a step fails.
inline Schreibfehler ersetzeDatei(const std::string& ziel, std::string vorlage, const std::string& inhalt) {
    using Schritt = Schreibfehler::Schritt;
    const int datei = ::mkstemp(vorlage.data());
    if (datei < 0) return {Schritt::Anlegen, errno};
    const auto scheitere = [&](Schritt schritt, int nummer, bool offen) {
        if (offen) ::close(datei);
        ::unlink(vorlage.c_str());
        return Schreibfehler{schritt, nummer};
    };
    if (::fchmod(datei, rechteNeuerDateien()) != 0) return scheitere(Schritt::Rechte, errno, true);
    for (std::size_t geschrieben = 0; geschrieben < inhalt.size();) {
        const ssize_t teil = ::write(datei, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        if (teil < 0 && errno == EINTR) continue;
        if (teil <= 0) return scheitere(Schritt::Schreiben, teil < 0 ? errno : EIO, true);
        geschrieben += static_cast<std::size_t>(teil);
    }
    if (::close(datei) != 0) return scheitere(Schritt::Schreiben, errno, false);
    if (std::rename(vorlage.c_str(), ziel.c_str()) != 0) return scheitere(Schritt::Umbenennen, errno, false);
    return {};
}

}  // namespace kivo::dateien
