#pragma once
// The command line of kivohost: the host's options, one command and its
// arguments, and the options the command itself takes.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "kivohost/eingabedatei.h"

namespace kivo::kivohost {

struct Aufruf {
    std::string modul;          // --plugin FILE; empty: the module of this build
    std::string einstellungen;  // --settings FILE; empty: the default file
    std::vector<std::string> zuweisungen;  // --set KEY=VALUE, in order
    std::uint64_t hoechsteBytes = STANDARD_HOECHSTE_BYTES;  // --max-bytes N
    bool hilfe = false;
    std::string befehl;
    std::vector<std::string> argumente;
    // Options of the command (name without value: empty text).
    std::map<std::string, std::string> befehlsOptionen;
};

// A bad command line; the text names what is wrong.
struct Aufruffehler {
    std::string text;
};

// Throws Aufruffehler for an unknown option or command, a missing value, or
// a wrong number of arguments.
Aufruf leseAufruf(const std::vector<std::string>& argumente);

}  // namespace kivo::kivohost
