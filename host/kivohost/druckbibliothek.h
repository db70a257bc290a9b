#pragma once
// The print engine for kivohost's print command. Its library (the print
// framework's drawing part, with libharu under it) is loaded on the first
// print, so a check never maps it.

#include <memory>
#include <string>

#include "print2/print_engine.h"

namespace kivo::kivohost {

// An engine made by the drawing library, found beside the print framework's
// library; Modulfehler when the library or its entry point is missing.
std::unique_ptr<kivo::print2::PrintEngine> erzeugePrintEngine(kivo::plugin2::iface::ILogger* logger, int druckmodus,
                                                              const std::string& betriebsmodus,
                                                              kivo::print2::PrintEngine::Ausgabe ausgabe,
                                                              const std::string& ausgabeOrdner);

}  // namespace kivo::kivohost
