#pragma once
// The sample submission of the tree, read from its file, and the same
// submission with its one payload block repeated: block i carries ticket
// "T<i>", so every block is a distinct return.

#include <fstream>
#include <sstream>
#include <string>

namespace kivo::bench {

inline std::string leseProbe(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

inline std::string probeMitBloecken(const std::string& probe, int bloecke) {
    const std::string schluss = "</Nutzdatenblock>\n";
    const std::size_t von = probe.find("    <Nutzdatenblock>");
    const std::size_t bis = probe.find(schluss) + schluss.size();
    const std::string block = probe.substr(von, bis - von);
    const std::string ersterTicket = "<NutzdatenTicket>T1</NutzdatenTicket>";
    const std::size_t ticketStelle = block.find(ersterTicket);
    std::string ergebnis = probe.substr(0, von);
    for (int nummer = 1; nummer <= bloecke; ++nummer) {
        ergebnis.append(block, 0, ticketStelle);
        ergebnis += "<NutzdatenTicket>T" + std::to_string(nummer) + "</NutzdatenTicket>";
        ergebnis.append(block, ticketStelle + ersterTicket.size(), std::string::npos);
    }
    return ergebnis + probe.substr(bis);
}

}  // namespace kivo::bench
