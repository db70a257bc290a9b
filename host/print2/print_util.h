#pragma once
// Logging and text helpers of the print framework.

#include <string>
#include <vector>

#include "print2/api.h"

namespace kivo::plugin2::iface {
class ILogger;
}

namespace kivo::print2 {

// The logger of the print under way (the engine's during PrintEngine::createPdf),
// or null. Not owned.
KIVOPRINT2_API kivo::plugin2::iface::ILogger* PrintUtil_getLogger();

// Sets the answer of PrintUtil_getLogger for its lifetime and restores the
// previous one afterwards; the engine uses it around a print, tests around a call.
class KIVOPRINT2_API ScopedPrintLogger {
public:
    explicit ScopedPrintLogger(kivo::plugin2::iface::ILogger* logger);
    ~ScopedPrintLogger();
    ScopedPrintLogger(const ScopedPrintLogger&) = delete;
    ScopedPrintLogger& operator=(const ScopedPrintLogger&) = delete;

private:
    kivo::plugin2::iface::ILogger* vorher;
};

// One log line for the logger operation of the level: the level word ("FATAL",
// "ERROR", "WARN ", "INFO " or "DEBUG"), the source file's name without its
// folders and the line, then the message:
//   "DEBUG [base_fixation2.cpp:120] Testmerker: 0"
KIVOPRINT2_API std::string PrintUtil_getLogString(const std::string& level, const std::string& quelldatei,
                                                  int zeile, const std::string& message);

// Splits the text at every occurrence of the separator; empty pieces stay, an
// empty text gives no piece.
KIVOPRINT2_API void PrintUtil_splitStringX(const std::string& text, const std::string& separator,
                                           std::vector<std::string>& teile);

}  // namespace kivo::print2
