#pragma once
// Test of a date embedded in a VAT identification number (birth dates of
// Bulgarian, Czech and Latvian personal numbers).

#include <string>

namespace palvexrules_21_0 {

// True when the text is a valid date of the fixed-width pattern ("yyMMdd" or
// "ddMMyy"); a two-digit year is the latest year up to this year that ends in
// those digits. Never throws: a part that is not a number gives false.
bool eingebettetesDatumGueltig(const std::string& text, const std::string& muster);

}  // namespace palvexrules_21_0
