#include "print2/print_util.h"

namespace kivo::print2 {
namespace {

kivo::plugin2::iface::ILogger*& aktuellerLogger() {
    static kivo::plugin2::iface::ILogger* logger = nullptr;
    return logger;
}

}  // namespace

kivo::plugin2::iface::ILogger* PrintUtil_getLogger() { return aktuellerLogger(); }

ScopedPrintLogger::ScopedPrintLogger(kivo::plugin2::iface::ILogger* logger) : vorher(aktuellerLogger()) {
    aktuellerLogger() = logger;
}

ScopedPrintLogger::~ScopedPrintLogger() { aktuellerLogger() = vorher; }

std::string PrintUtil_getLogString(const std::string& level, const std::string& quelldatei, int zeile,
                                   const std::string& message) {
    const std::string::size_type schnitt = quelldatei.find_last_of("/\\");
    const std::string datei = schnitt == std::string::npos ? quelldatei : quelldatei.substr(schnitt + 1);
    return level + " [" + datei + ":" + std::to_string(zeile) + "] " + message;
}

void PrintUtil_splitStringX(const std::string& text, const std::string& separator, std::vector<std::string>& teile) {
    if (text.empty()) {
        return;
    }
    if (separator.empty()) {
        teile.push_back(text);
        return;
    }
    std::string::size_type anfang = 0;
    while (true) {
        const std::string::size_type ende = text.find(separator, anfang);
        if (ende == std::string::npos) {
            teile.push_back(text.substr(anfang));
            return;
        }
        teile.push_back(text.substr(anfang, ende - anfang));
        anfang = ende + separator.size();
    }
}

}  // namespace kivo::print2
