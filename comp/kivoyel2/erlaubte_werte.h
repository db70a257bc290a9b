#pragma once
// Lists of allowed values: one text whose items are separated by ",", ":" or
// ";", empty items included, so "2014;" allows 2014 and the empty value.

#include <string>
#include <vector>

namespace kivo::yel2 {

std::vector<std::string> zerlegeErlaubteWerte(const std::string& text);

// The value trimmed of blank, TAB, CR and LF, compared byte for byte.
bool istErlaubt(const std::string& wert, const std::vector<std::string>& erlaubteWerte);

}  // namespace kivo::yel2
