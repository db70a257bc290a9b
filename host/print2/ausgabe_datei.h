#pragma once
// The PDF's file name, made safe for the output folder, and the writing of
// the file (inside the library only).

#include <cstddef>
#include <string>

namespace kivo::print2::intern {

// The longest file name the output folder takes, in bytes.
constexpr std::size_t LAENGSTER_DATEINAME = 255;

// Every byte other than an ASCII letter, digit, ".", "_" or "-" becomes "_", so
// the name cannot leave the folder. Throws DruckFehler for an empty name, "."
// and "..".
std::string sichererDateiname(const std::string& wunsch);

// The name with anhang (such as "_2") before a final ".pdf", at most
// LAENGSTER_DATEINAME bytes: an over-long name keeps its start (the year) and
// its end (tax number, "_Preview", anhang and ".pdf") and loses its middle,
// where "--" marks the cut.
std::string dateinameMitAnhang(const std::string& name, const std::string& anhang = std::string());

// Writes the bytes as ordner/name: into a fresh temporary file in the folder,
// which is then renamed onto the name. So a symbolic link of that name is
// replaced, never followed, and no reader sees half a file. A name held by
// anything but a regular file or a link is refused. Throws DruckFehler.
void schreibeDatei(const std::string& ordner, const std::string& name, const std::string& bytes);

}  // namespace kivo::print2::intern
