// The yardstick of a whole kivohost process: a program that only brings up
// the XML parser, reads one file and parses it once with the same SAX2 reader
// as every benchmark's bare parse (bare_sax2_parse.h). Built and linked like
// kivohost, so the two processes differ by what kivohost does on top.
//
// Usage: bare_sax2_process FILE; exit status 0 when the parse ran, 3 when
// the file cannot be read, 1 when the parser refused it.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "bare_sax2_parse.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: bare_sax2_process FILE\n";
        return 2;
    }
    std::ifstream datei(argv[1], std::ios::binary);
    if (!datei) {
        std::cerr << "bare_sax2_process: cannot read " << argv[1] << '\n';
        return 3;
    }
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    try {
        kivo::bench::BareSax2Parse sax2;
        sax2.parse(inhalt.str());
    } catch (...) {
        std::cerr << "bare_sax2_process: the parser refused " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
