/*
 * Walks the record once from the left, with p at the start of the next pair, and stops at the
 * first separator out of place.
 */
#include "kivohost/trennsatz.h"

namespace kivo::kivohost {

namespace {
const char FS = '\x1C';
const char GS = '\x1D';
}  // namespace

bool leseTrennsatz(const std::string& satz, std::vector<std::pair<std::string, std::string>>& paare) {
    paare.clear();
    if (satz.empty() || satz[0] != FS) return false;
    std::size_t p = 1;
    // A lone FS is a valid record without pairs.
    while (p < satz.size()) {
        if (satz[p] != GS) return false;
        const std::size_t zwischen = satz.find(GS, p + 1);
        if (zwischen == std::string::npos) return false;
        const std::size_t ende = satz.find(GS, zwischen + 1);
        if (ende == std::string::npos || ende + 1 >= satz.size() || satz[ende + 1] != FS) return false;
        paare.emplace_back(satz.substr(p + 1, zwischen - p - 1), satz.substr(zwischen + 1, ende - zwischen - 1));
        // Steps over the closing GS and FS.
        p = ende + 2;
    }
    return true;
}

}  // namespace kivo::kivohost
