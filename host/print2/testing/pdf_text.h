#pragma once
// Test helpers: a temporary folder, and the text of a PDF as pdftotext reads it.

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <dirent.h>
#include <unistd.h>

namespace kivo::print2::testing {

class TempOrdner {
public:
    TempOrdner() {
        char muster[] = "/tmp/kivoprint2-XXXXXX";
        const char* ort = mkdtemp(muster);
        pfad = ort == nullptr ? std::string() : std::string(ort);
    }
    ~TempOrdner() { std::system(("rm -rf '" + pfad + "'").c_str()); }
    TempOrdner(const TempOrdner&) = delete;
    TempOrdner& operator=(const TempOrdner&) = delete;

    const std::string& getPfad() const { return pfad; }

    // Names of the entries, sorted, joined by blanks.
    std::string eintraege() const {
        std::string namen;
        DIR* ordner = opendir(pfad.c_str());
        if (ordner == nullptr) {
            return namen;
        }
        std::vector<std::string> liste;
        while (const dirent* e = readdir(ordner)) {
            const std::string name = e->d_name;
            if (name != "." && name != "..") {
                liste.push_back(name);
            }
        }
        closedir(ordner);
        std::sort(liste.begin(), liste.end());
        for (const std::string& n : liste) {
            namen += (namen.empty() ? "" : " ") + n;
        }
        return namen;
    }

private:
    std::string pfad;
};

// What the command writes to its standard output; the empty text when it
// cannot be started.
inline std::string ausgabeVon(const std::string& befehl) {
    std::string text;
    FILE* ausgabe = popen((befehl + " 2>/dev/null").c_str(), "r");
    if (ausgabe == nullptr) {
        return text;
    }
    char puffer[4096];
    std::size_t gelesen = 0;
    while ((gelesen = std::fread(puffer, 1, sizeof puffer, ausgabe)) > 0) {
        text.append(puffer, gelesen);
    }
    pclose(ausgabe);
    return text;
}

// The text of the PDF file, Latin-1 encoded, or the empty text when pdftotext
// cannot read it.
inline std::string pdfText(const std::string& datei) { return ausgabeVon("pdftotext -enc Latin1 '" + datei + "' -"); }

// The text of one page (from 1) in the order the page draws it (pdftotext
// -raw), Latin-1 encoded.
inline std::string pdfSeitenText(const std::string& datei, int seite) {
    const std::string n = std::to_string(seite);
    return ausgabeVon("pdftotext -enc Latin1 -raw -f " + n + " -l " + n + " '" + datei + "' -");
}

// How many pages the PDF has, by pdfinfo; 0 when it cannot read it.
inline int pdfSeiten(const std::string& datei) {
    const std::string info = ausgabeVon("pdfinfo '" + datei + "'");
    const std::string::size_type stelle = info.find("Pages:");
    return stelle == std::string::npos ? 0 : std::atoi(info.c_str() + stelle + 6);
}

inline std::string pdfTextAusBytes(const std::string& bytes) {
    TempOrdner ordner;
    const std::string datei = ordner.getPfad() + "/dokument.pdf";
    std::ofstream(datei, std::ios::binary) << bytes;
    return pdfText(datei);
}

}  // namespace kivo::print2::testing
