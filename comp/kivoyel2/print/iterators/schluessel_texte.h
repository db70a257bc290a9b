#pragma once
// The German texts of two key lists that the print shows instead of the
// stored keys: legal forms and religious denominations.

#include <string>

namespace kivo::print2 {

// The legal form of a key; null when the list has no such key.
const char* rechtsformText(int schluessel);

// The denomination of a two-digit key for an assessment year; null when the
// list has no text for that key in that year. Key "10" (another
// denomination, named in a partner field) is not in the list.
const char* religionText(const std::string& schluessel, int jahr);

}  // namespace kivo::print2
