#pragma once
// Level tests of the host logger, which may be absent. Callers build a
// message only after the test, so a disabled level costs no text work.

#include "plugin2/iface/logger.h"

namespace kivo::yel2 {

inline bool fehlerAktiv(plugin2::iface::ILogger* logger) {
    return logger != nullptr && logger->isErrorEnabled();
}

inline bool debugAktiv(plugin2::iface::ILogger* logger) {
    return logger != nullptr && logger->isDebugEnabled();
}

}  // namespace kivo::yel2
