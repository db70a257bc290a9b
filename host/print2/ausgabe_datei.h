#pragma once
// The PDF's file name, made safe for the output folder (inside the library only).

#include <string>

namespace kivo::print2::intern {

// Every byte other than an ASCII letter, digit, ".", "_" or "-" becomes "_", so
// the name cannot leave the folder. Throws DruckFehler for an empty name, "."
// and "..".
std::string sichererDateiname(const std::string& wunsch);

}  // namespace kivo::print2::intern
