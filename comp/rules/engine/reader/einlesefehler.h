#pragma once
// A structural finding of the payload reader; the caller decides whether it
// fails the block.

#include <string>

namespace palvexrules_21_0 {

struct Einlesefehler {
    std::string code;
    std::string text;

    static Einlesefehler attributeVorhanden() {
        return {"attributeVorhanden", "Es existieren XML-Elemente mit Attributen."};
    }
    static Einlesefehler versionNichtGesetzt() {
        return {"versionNichtGesetzt", "Es wurde keine Versioninformation f\xFCr die Datenart gesetzt."};
    }
};

}  // namespace palvexrules_21_0
