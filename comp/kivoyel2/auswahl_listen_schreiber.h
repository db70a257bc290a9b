#pragma once
// Gathers the value lists of one select-list request by field name and writes
// them as one KivoGetAuswahlListen document appended to the caller's text.

#include <map>
#include <string>
#include <vector>

namespace kivo::yel2 {

class AuswahlListenSchreiber {
public:
    explicit AuswahlListenSchreiber(std::string& ausgabe);
    AuswahlListenSchreiber(const AuswahlListenSchreiber&) = delete;
    AuswahlListenSchreiber& operator=(const AuswahlListenSchreiber&) = delete;

    // The first list of a name wins; a later one of the same name is ignored.
    void fuegeListeHinzu(const std::string& name, const std::vector<std::string>& werte);
    // Appends the document when at least one list was added, else nothing.
    // Called explicitly so that a failure of the writer reaches the caller
    // instead of escaping a destructor.
    void schreibe();

private:
    std::string& ausgabe;
    std::map<std::string, std::vector<std::string>> listen;  // byte order of the names
};

}  // namespace kivo::yel2
