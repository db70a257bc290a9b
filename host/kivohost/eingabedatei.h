#pragma once
// The submission a command reads: a file, or standard input for "-". At most
// a bound of bytes is read, so that an endless stream or a device cannot use
// up the memory before the check begins.

#include <cstdint>
#include <string>

namespace kivo::kivohost {

// The bound unless --max-bytes gives another: 1 GiB.
constexpr std::uint64_t STANDARD_HOECHSTE_BYTES = std::uint64_t(1) << 30;

// Reads the whole input into inhalt. Answers an empty text when it was read,
// else the message naming the input: it cannot be opened or read, it is a
// folder or another thing that is no stream of bytes (a socket, a block
// device), or it holds more than hoechstens bytes. Pipes and character
// devices are read as streams.
std::string liesEingabe(const std::string& pfad, std::uint64_t hoechstens, std::string& inhalt);

}  // namespace kivo::kivohost
