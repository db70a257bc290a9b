#include "kivohost/eingabe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace kivo::kivohost {

namespace {

// Closes a file we opened; standard input stays open.
struct Dateideskriptor {
    int nummer;
    bool eigener;
    ~Dateideskriptor() {
        if (eigener && nummer >= 0) ::close(nummer);
    }
};

}  // namespace

Lesefehler liesDatei(const std::string& pfad, std::uint64_t hoechstens, std::string& inhalt) {
    const bool standardeingabe = pfad == "-";
    const Dateideskriptor datei{standardeingabe ? STDIN_FILENO : ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC),
                                !standardeingabe};
    struct stat art {};
    if (datei.nummer < 0) {
        // A socket cannot be opened at all: it is no stream of bytes either.
        return ::stat(pfad.c_str(), &art) == 0 && S_ISSOCK(art.st_mode) ? Lesefehler::KeineDatei
                                                                         : Lesefehler::Unlesbar;
    }
    if (::fstat(datei.nummer, &art) != 0) return Lesefehler::Unlesbar;
    if (S_ISDIR(art.st_mode)) return Lesefehler::Ordner;
    const bool regulaer = S_ISREG(art.st_mode);
    if (!regulaer && !S_ISFIFO(art.st_mode) && !S_ISCHR(art.st_mode)) return Lesefehler::KeineDatei;
    if (regulaer && static_cast<std::uint64_t>(art.st_size) > hoechstens) return Lesefehler::ZuGross;

    std::string text;
    // A file's size is known, so its bytes are held once, without the
    // doubling of a growing buffer.
    if (regulaer) text.reserve(static_cast<std::size_t>(art.st_size));
    char puffer[1 << 16];
    while (true) {
        const ssize_t gelesen = ::read(datei.nummer, puffer, sizeof puffer);
        if (gelesen < 0 && errno == EINTR) continue;
        if (gelesen < 0) return Lesefehler::Unlesbar;
        if (gelesen == 0) break;
        if (static_cast<std::uint64_t>(gelesen) > hoechstens - text.size()) return Lesefehler::ZuGross;
        text.append(puffer, static_cast<std::size_t>(gelesen));
    }
    inhalt = std::move(text);
    return Lesefehler::Keiner;
}

}  // namespace kivo::kivohost
