#pragma once
// The command line of kivohost: the host's options, one command and its
// arguments, and the options the command itself takes.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kivohost/eingabe.h"
#include "plugin2/standin/host_konfiguration.h"

namespace kivo::kivohost {

struct Aufruf {
    std::string modul;          // --plugin FILE; empty: the module beside this program
    std::string einstellungen;  // --settings FILE, read after the default file
    bool ohneStandard = false;  // --no-defaults: the default settings file is not read
    std::vector<std::string> zuweisungen;  // --set KEY=VALUE, in order
    std::uint64_t hoechsteBytes = STANDARD_HOECHSTE_BYTES;  // --max-bytes N
    // -v, --debug, -q: the log level instead of the settings' one.
    std::optional<kivo::plugin2::standin::LogStufe> logStufe;
    // -q: no summary lines either, only the codes.
    bool leise = false;
    bool hilfe = false;
    bool version = false;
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
// a wrong number of arguments. "--" ends the options; "-" is an argument
// (standard input), allowed once.
Aufruf leseAufruf(const std::vector<std::string>& argumente);

}  // namespace kivo::kivohost
