#pragma once
// Strict reading of a decimal number from a header text.

#include <optional>
#include <string>

namespace kivo::yel2 {

// An optional leading sign, then decimal digits only, the value within 32
// bits. Anything else (empty, a sign alone, blanks, letters) gives no value.
std::optional<int> leseGanzzahl(const std::string& text);

}  // namespace kivo::yel2
