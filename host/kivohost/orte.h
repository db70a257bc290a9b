#pragma once
// Where kivohost finds the module and its default settings when no option
// names them: relative to the program itself. Installed, the program lies in
// P/bin, the module in P/lib and the settings in P/share/kivo; in the build
// tree a file beside the program (kivohost.orte, written by the build) names
// both.

#include <string>

namespace kivo::kivohost {

struct Orte {
    std::string modul;
    std::string einstellungen;
};

// The folder of the running program ("" when it cannot be found).
std::string programmOrdner();

// The places of the installed layout when the module is there, else those
// the build tree's file names; empty texts when neither is found.
Orte standardOrte();

}  // namespace kivo::kivohost
