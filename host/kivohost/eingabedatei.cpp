/*
 * Reads a command's whole input into memory under a byte bound and answers an error message, or an
 * empty text on success. liesEingabe opens the input, judges its kind and size by fstat, and then
 * gathers blocks in a local text. The caller's string is replaced only after the last block, so a
 * failure leaves it as it was.
 */
#include "kivohost/eingabedatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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

std::string unlesbar(const std::string& pfad, const char* grund = nullptr) {
    return "Datei kann nicht gelesen werden: " + pfad + (grund != nullptr ? std::string(" (") + grund + ")" : "");
}

std::string zuGross(const std::string& pfad, std::uint64_t hoechstens) {
    return "Datei zu gro\xDF: " + pfad + " (mehr als " + std::to_string(hoechstens) +
           " Bytes; --max-bytes setzt die Grenze)";
}

}  // namespace

std::string liesEingabe(const std::string& pfad, std::uint64_t hoechstens, std::string& inhalt) {
    const bool standardeingabe = pfad == "-";
    const Dateideskriptor datei{standardeingabe ? STDIN_FILENO : ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC),
                                !standardeingabe};
    struct stat art {};
    if (datei.nummer < 0 || ::fstat(datei.nummer, &art) != 0) return unlesbar(pfad);
    if (S_ISDIR(art.st_mode)) return unlesbar(pfad, "ein Ordner");
    const bool regulaer = S_ISREG(art.st_mode);
    if (!regulaer && !S_ISFIFO(art.st_mode) && !S_ISCHR(art.st_mode)) return unlesbar(pfad, "keine Datei");
    // Only a regular file has a meaningful st_size; pipes and devices are held to the bound in the
    // loop.
    if (regulaer && static_cast<std::uint64_t>(art.st_size) > hoechstens) return zuGross(pfad, hoechstens);

    std::string text;
    // A file's size is known, so its bytes are held once, without the
    // doubling of a growing buffer.
    if (regulaer) text.reserve(static_cast<std::size_t>(art.st_size));
    char puffer[1 << 16];
    while (true) {
        const ssize_t gelesen = ::read(datei.nummer, puffer, sizeof puffer);
        // A signal can interrupt a read before any byte has come; that is no failure, and the read
        // is repeated.
        if (gelesen < 0 && errno == EINTR) continue;
        if (gelesen < 0) return unlesbar(pfad);
        if (gelesen == 0) break;
        // text never grows past hoechstens, so the subtraction cannot wrap, as a sum might near
        // the largest bound. With a bound of 1000, a first block of 65536 bytes is refused before
        // it is appended. This also stops a regular file that has grown since fstat.
        if (static_cast<std::uint64_t>(gelesen) > hoechstens - text.size()) return zuGross(pfad, hoechstens);
        text.append(puffer, static_cast<std::size_t>(gelesen));
    }
    inhalt = std::move(text);
    return std::string();
}

}  // namespace kivo::kivohost
