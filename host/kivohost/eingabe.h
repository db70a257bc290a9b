#pragma once
// Reading a command's input file, "-" for standard input. At most a bound of
// bytes is read, so that an endless stream or a device cannot use up the
// memory before the check begins.

#include <cstdint>
#include <string>

namespace kivo::kivohost {

// The bound unless --max-bytes gives another: 1 GiB.
constexpr std::uint64_t STANDARD_HOECHSTE_BYTES = std::uint64_t(1) << 30;

enum class Lesefehler {
    Keiner,
    Unlesbar,    // cannot be opened or read
    Ordner,      // a folder
    KeineDatei,  // no stream of bytes: a socket or a block device
    ZuGross,     // more than the bound
};

// Reads the file's bytes into inhalt (unchanged on failure). Regular files,
// pipes and character devices are read; a regular file larger than the bound
// is refused before its first byte.
Lesefehler liesDatei(const std::string& pfad, std::uint64_t hoechstens, std::string& inhalt);

}  // namespace kivo::kivohost
