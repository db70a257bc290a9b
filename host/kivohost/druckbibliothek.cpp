/*
 * Loads the drawing library at run time and makes print engines through the factory function it
 * exports. fabrik finds that function on the first call and keeps its address, and
 * erzeugePrintEngine calls it for each engine and hands ownership to the caller. A library that
 * does not load or lacks the function ends in a Modulfehler.
 */
#include "kivohost/druckbibliothek.h"

#include <dlfcn.h>

#include "kivohost/modul.h"
#include "print2/print_engine_fabrik.h"

namespace kivo::kivohost {

namespace {

// Loaded once and kept until the process ends, as the module is: the engine
// brings up the XML parser platform, whose memory must stay mapped.
kivo::print2::ErzeugePrintEngine fabrik() {
    // When the initialiser throws, the static stays uninitialised, so the next call tries the load
    // again.
    static const kivo::print2::ErzeugePrintEngine geladen = [] {
        void* bibliothek = ::dlopen(KIVOHOST_DRUCKBIBLIOTHEK, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (bibliothek == nullptr) {
            // dlerror may answer null, from which no std::string can be built; the library's name
            // then stands in for the reason.
            const char* grund = ::dlerror();
            throw Modulfehler{"Druckbibliothek kann nicht geladen werden: " +
                              std::string(grund != nullptr ? grund : KIVOHOST_DRUCKBIBLIOTHEK)};
        }
        void* symbol = ::dlsym(bibliothek, kivo::print2::ERZEUGE_PRINT_ENGINE);
        if (symbol == nullptr) {
            throw Modulfehler{std::string("Die Druckbibliothek exportiert ") + kivo::print2::ERZEUGE_PRINT_ENGINE +
                              " nicht"};
        }
        return reinterpret_cast<kivo::print2::ErzeugePrintEngine>(symbol);
    }();
    return geladen;
}

}  // namespace

std::unique_ptr<kivo::print2::PrintEngine> erzeugePrintEngine(kivo::plugin2::iface::ILogger* logger, int druckmodus,
                                                              const std::string& betriebsmodus,
                                                              kivo::print2::PrintEngine::Ausgabe ausgabe,
                                                              const std::string& ausgabeOrdner) {
    return std::unique_ptr<kivo::print2::PrintEngine>(
        fabrik()(logger, druckmodus, betriebsmodus, ausgabe, ausgabeOrdner));
}

}  // namespace kivo::kivohost
