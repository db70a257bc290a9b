#pragma once
// The commands of kivohost, one row each. A new command is one row in the
// table of befehle.cpp and one function.

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace kivo::kivohost {

class Sitzung;
struct Aufruf;

// An option of one command, as "--utf8" or "--out DIR".
struct BefehlsOption {
    const char* name;
    const char* wert;  // null for a switch, else the value's name in the help
    const char* beschreibung;
};

struct Befehl {
    const char* name;
    // The arguments as the help shows them, as "DATEI..." or "[FELD]".
    const char* parameter;
    std::size_t mindestens;
    std::size_t hoechstens;
    // The arguments are files to read ("-" for standard input, once).
    bool liestDatei;
    const char* beschreibung;
    const char* beispiel;
    std::vector<BefehlsOption> optionen;
    // Runs the command in a session whose module is loaded and initialised;
    // answers the exit status. The call gives the arguments and options.
    int (*ausfuehren)(Sitzung& sitzung, const Aufruf& aufruf);
};

constexpr std::size_t BELIEBIG_VIELE = std::numeric_limits<std::size_t>::max();

const std::vector<Befehl>& befehle();
// Null for an unknown name.
const Befehl* findeBefehl(const std::string& name);

}  // namespace kivo::kivohost
