/*
 * Picks recorded log lines by exact level and text prefix, in recorded order; an empty prefix
 * matches every line of the level, and the caller gets copies.
 */
#include "plugins/vat_advance_return/generated/testing/protokoll_logger.h"

namespace kivo_ustva_2014 {
namespace testing {

std::vector<std::string> ProtokollLogger::zeilenMit(const std::string& ebene, const std::string& anfang) const {
    std::vector<std::string> treffer;
    for (const Zeile& zeile : zeilen) {
        if (zeile.ebene == ebene && zeile.text.compare(0, anfang.size(), anfang) == 0) {
            treffer.push_back(zeile.text);
        }
    }
    return treffer;
}

}  // namespace testing
}  // namespace kivo_ustva_2014
