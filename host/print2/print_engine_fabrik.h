#pragma once
// The engine library's entry point for a host that loads it only when it
// prints: looked up by name with dlsym, it makes an engine with the
// arguments of PrintEngine's constructor. The caller owns the engine and
// deletes it through its virtual destructor.

#include <string>

#include "print2/api.h"
#include "print2/print_engine.h"

namespace kivo::print2 {

using ErzeugePrintEngine = PrintEngine* (*)(kivo::plugin2::iface::ILogger* logger, int druckmodus,
                                            const std::string& betriebsmodus, PrintEngine::Ausgabe ausgabe,
                                            const std::string& ausgabeOrdner);

constexpr const char* ERZEUGE_PRINT_ENGINE = "kivo_print2_erzeuge_engine";

}  // namespace kivo::print2

extern "C" KIVOPRINT2_API kivo::print2::PrintEngine* kivo_print2_erzeuge_engine(
    kivo::plugin2::iface::ILogger* logger, int druckmodus, const std::string& betriebsmodus,
    kivo::print2::PrintEngine::Ausgabe ausgabe, const std::string& ausgabeOrdner);
