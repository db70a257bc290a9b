#include "kivoyel2/an_der_grenze.h"

#include <string>

#include "plugin2/iface/logger.h"

namespace kivo::yel2 {

void meldeAusnahme(kivo::plugin2::iface::ILogger* logger, const char* text) noexcept {
    if (logger == nullptr) {
        return;
    }
    try {
        if (logger->isErrorEnabled()) {
            logger->error(std::string("FEHLER: ") + (text != nullptr ? text : "Unbekannte Ausnahme"));
        }
    } catch (...) {
    }
}

}  // namespace kivo::yel2
