#pragma once
// Test helpers of kivohost: a fresh temporary folder per test, and a run of
// the real kivohost program with its output, error output and exit status.

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace kivo::kivohost::testing {

// Tests that run kivohost in their own process compare the host's ISO-8859-15
// bytes: the locale must not ask for UTF-8 on the error stream.
inline const bool GEBIETSSCHEMA_C = ::setenv("LC_ALL", "C", 1) == 0;

inline std::string lies(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
}

// A folder made by mkdtemp in the temp folder, removed with all it holds.
class TempOrdner {
public:
    TempOrdner() {
        const char* basis = std::getenv("TMPDIR");
        std::string muster = std::string(basis != nullptr && *basis != '\0' ? basis : "/tmp") + "/kivohost_XXXXXX";
        if (::mkdtemp(muster.data()) == nullptr) throw std::runtime_error("mkdtemp: " + muster);
        ordner = muster;
    }
    ~TempOrdner() {
        std::error_code egal;
        std::filesystem::remove_all(ordner, egal);
    }
    TempOrdner(const TempOrdner&) = delete;
    TempOrdner& operator=(const TempOrdner&) = delete;

    const std::string& pfad() const { return ordner; }
    std::string pfad(const std::string& name) const { return ordner + "/" + name; }
    // Writes a file into the folder and answers its path.
    std::string datei(const std::string& name, const std::string& inhalt) const {
        const std::string ziel = pfad(name);
        std::ofstream(ziel, std::ios::binary) << inhalt;
        return ziel;
    }

private:
    std::string ordner;
};

// One fresh folder for the whole test process, removed when it ends (ctest
// runs each test in a process of its own).
inline const TempOrdner& prozessOrdner() {
    static const TempOrdner ordner;
    return ordner;
}

// A word for the shell, in single quotes.
inline std::string shellWort(const std::string& wort) {
    std::string ergebnis = "'";
    for (const char c : wort) {
        if (c == '\'') {
            ergebnis += "'\\''";
        } else {
            ergebnis += c;
        }
    }
    return ergebnis + "'";
}

struct Laufart {
    // Shell text after the words, as written (an input redirection).
    std::string rest;
    // Variables set for the run.
    std::string umgebung = "LC_ALL=C";
    // Where stdout goes; empty: a file of the test's folder, read into aus.
    std::string ausNach;
};

// One run of a program through the shell: the words quoted, stdout and
// stderr caught in files of the test's folder.
struct Programmlauf {
    Programmlauf(const TempOrdner& ordner, const std::string& programm, const std::vector<std::string>& woerter,
                 const Laufart& art = Laufart()) {
        std::string befehl = "env " + art.umgebung + " " + shellWort(programm);
        for (const std::string& wort : woerter) befehl += " " + shellWort(wort);
        const std::string ausPfad = art.ausNach.empty() ? ordner.pfad(".stdout") : art.ausNach;
        const std::string fehlerPfad = ordner.pfad(".stderr");
        befehl += " " + art.rest + " >" + shellWort(ausPfad) + " 2>" + shellWort(fehlerPfad);
        const int roh = std::system(befehl.c_str());
        status = WIFEXITED(roh) ? WEXITSTATUS(roh) : -1;
        if (art.ausNach.empty()) aus = lies(ausPfad);
        fehler = lies(fehlerPfad);
    }
    bool fehlerEndetMit(const std::string& text) const {
        return fehler.size() >= text.size() && fehler.compare(fehler.size() - text.size(), text.size(), text) == 0;
    }
    bool fehlerEnthaelt(const std::string& text) const { return fehler.find(text) != std::string::npos; }

    int status;
    std::string aus;
    std::string fehler;
};

}  // namespace kivo::kivohost::testing
