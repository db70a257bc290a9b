#pragma once
// What the kivohost benchmarks share: a temporary folder of their own, the
// start of a program with every stream on /dev/null, and the module of this
// build loaded and initialised with the default host settings, for the ones
// that call its services in-process.

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kivohost/modul.h"
#include "plugin2/standin/einstellungsdatei.h"
#include "plugin2/standin/host_konfiguration.h"
#include "plugin2/standin/plugin_host.h"

namespace kivo::bench {

// A folder made by mkdtemp in the temp folder, removed with all it holds.
class Arbeitsordner {
public:
    Arbeitsordner() {
        std::string muster = (std::filesystem::temp_directory_path() / "kivohost_bench_XXXXXX").string();
        if (mkdtemp(muster.data()) != nullptr) pfad = muster;
    }
    ~Arbeitsordner() {
        std::error_code egal;
        if (!pfad.empty()) std::filesystem::remove_all(pfad, egal);
    }
    Arbeitsordner(const Arbeitsordner&) = delete;
    Arbeitsordner& operator=(const Arbeitsordner&) = delete;
    std::string pfad;
};

// Starts the program (the first word) with its arguments, standard input from
// and both outputs to /dev/null; the child's process id, or -1. The caller
// waits for it.
inline pid_t starteStill(const std::vector<std::string>& woerter) {
    std::vector<char*> argv;
    for (const std::string& wort : woerter) argv.push_back(const_cast<char*>(wort.c_str()));
    argv.push_back(nullptr);
    const pid_t kind = fork();
    if (kind == 0) {
        const int leer = open("/dev/null", O_RDWR);
        if (leer < 0) _exit(126);
        dup2(leer, 0);
        dup2(leer, 1);
        dup2(leer, 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return kind;
}

#ifdef KIVO_MODUL
struct GeladenesModul {
    GeladenesModul() : modul(KIVO_MODUL) {
        konfiguration.anwenden(kivo::plugin2::standin::leseEinstellungsdatei(KIVO_EINSTELLUNGEN));
        modul.initialize(&pluginHost);
    }
    kivo::kivohost::Modul modul;
    kivo::plugin2::standin::AufzeichnenderPluginHost pluginHost;
    kivo::plugin2::standin::HostKonfiguration konfiguration;
};
#endif

}  // namespace kivo::bench
