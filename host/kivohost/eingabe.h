#pragma once
// Reading a command's input file, "-" for standard input.

#include <string>

namespace kivo::kivohost {

// The file's bytes; false when it cannot be read.
bool liesDatei(const std::string& pfad, std::string& inhalt);

}  // namespace kivo::kivohost
