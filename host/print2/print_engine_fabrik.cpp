/*
 * Makes an engine on the heap from the unchanged arguments; the C linkage declared in the header
 * keeps the exported name equal to the string used for the look-up.
 */
#include "print2/print_engine_fabrik.h"

kivo::print2::PrintEngine* kivo_print2_erzeuge_engine(kivo::plugin2::iface::ILogger* logger, int druckmodus,
                                                      const std::string& betriebsmodus,
                                                      kivo::print2::PrintEngine::Ausgabe ausgabe,
                                                      const std::string& ausgabeOrdner) {
    return new kivo::print2::PrintEngine(logger, druckmodus, betriebsmodus, ausgabe, ausgabeOrdner);
}
