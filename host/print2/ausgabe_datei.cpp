#include "print2/ausgabe_datei.h"

#include "print2/print_engine.h"
#include "print2/vorlagen_dokument.h"

namespace kivo::print2::intern {
namespace {

bool erlaubt(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
}

}  // namespace

std::string sichererDateiname(const std::string& wunsch) {
    std::string name = wunsch;
    for (char& c : name) {
        if (!erlaubt(c)) {
            c = '_';
        }
    }
    if (name.empty() || name == "." || name == "..") {
        throw DruckFehler(DRUCK_DATEINAME_UNGUELTIG, "Ungueltiger Name der Ausgabedatei: \"" + wunsch + "\"");
    }
    return name;
}

}  // namespace kivo::print2::intern
