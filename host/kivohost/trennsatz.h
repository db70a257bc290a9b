#pragma once
// Reads a separator record of key/value pairs, as a plug-in registers them:
// 0x1C, then per pair 0x1D key 0x1D value 0x1D 0x1C.

#include <string>
#include <utility>
#include <vector>

namespace kivo::kivohost {

// False when the text is not such a record; paare then holds the pairs read so far.
bool leseTrennsatz(const std::string& satz, std::vector<std::pair<std::string, std::string>>& paare);

}  // namespace kivo::kivohost
