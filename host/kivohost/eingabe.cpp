#include "kivohost/eingabe.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace kivo::kivohost {

bool liesDatei(const std::string& pfad, std::string& inhalt) {
    if (pfad == "-") {
        std::ostringstream puffer;
        puffer << std::cin.rdbuf();
        inhalt = puffer.str();
        return !std::cin.bad();
    }
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) return false;
    std::ostringstream puffer;
    // An empty file fails the copy without being unreadable; only the file's
    // own state says so.
    puffer << datei.rdbuf();
    if (datei.bad()) return false;
    inhalt = puffer.str();
    return true;
}

}  // namespace kivo::kivohost
