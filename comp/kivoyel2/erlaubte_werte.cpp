/*
 * Splits a list of allowed values and looks up a value in it.
 */
#include "kivoyel2/erlaubte_werte.h"

#include <algorithm>

#include "util/string_utils.h"

namespace kivo::yel2 {

std::vector<std::string> zerlegeErlaubteWerte(const std::string& text) {
    return util::split(text, ",:;");
}

bool istErlaubt(const std::string& wert, const std::vector<std::string>& erlaubteWerte) {
    // Only the value is trimmed, so an item with an outer blank matches nothing.
    const std::string getrimmt = util::trim(wert, util::WHITESPACE);
    return std::find(erlaubteWerte.begin(), erlaubteWerte.end(), getrimmt) != erlaubteWerte.end();
}

}  // namespace kivo::yel2
