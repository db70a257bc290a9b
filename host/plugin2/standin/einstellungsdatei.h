#pragma once
// The settings file of the host stand-in: ISO-8859-15 text, one "key = value"
// per line, "#" starts a comment line, blank lines are ignored. A value is
// taken as written, trimmed of blanks and tabs; a value in double quotes may be
// empty or blank and may hold \" \\ and \xHH (one byte, two hexadecimal
// digits). An empty unquoted value is refused.

#include <stdexcept>
#include <string>
#include <vector>

namespace kivo::plugin2::standin {

// A bad line or a bad value, with the file and line it came from.
class Einstellungsfehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Eintrag {
    std::string schluessel;
    std::string wert;
    // "file:line", or "--set" for one from the command line.
    std::string herkunft;
};

// Reads the lines of a text; herkunft names it in messages.
std::vector<Eintrag> leseEinstellungstext(const std::string& text, const std::string& herkunft);
// Reads a file; Einstellungsfehler when it cannot be opened or read, or is a
// folder.
std::vector<Eintrag> leseEinstellungsdatei(const std::string& pfad);
// "key=value" as given on the command line (the value taken as written,
// with the same quoting as in a file).
Eintrag leseZuweisung(const std::string& zuweisung, const std::string& herkunft);

}  // namespace kivo::plugin2::standin
