/*
 * Passes the rule engine's log calls on to a borrowed host logger, testing the pointer before each
 * use. The level questions repeat the conditions of the write methods, so a question answers true
 * exactly when its message would be passed on; change the two together.
 */
#include "kivoyel2/yel_logger_adapter.h"

#include "plugin2/iface/logger.h"

namespace kivo::yel2 {

namespace {
// Fills both number arguments of report().
const int KENNUNG = 99;
}

YelLoggerAdapter::YelLoggerAdapter(kivo::plugin2::iface::ILogger* logger) : logger(logger) {}

YelLoggerAdapter::~YelLoggerAdapter() = default;

void YelLoggerAdapter::debug(const std::string& text) {
    // The null test must stand first, as && then skips the call through the pointer.
    if (logger != nullptr && logger->isDebugEnabled()) {
        logger->debug(text);
    }
}

void YelLoggerAdapter::info(const std::string& text) {
    if (logger != nullptr) {
        logger->report(text, KENNUNG, std::string(), KENNUNG);
    }
}

void YelLoggerAdapter::trace(const std::string& text) { debug(text); }

void YelLoggerAdapter::warn(const std::string& text) {
    if (logger != nullptr) {
        // Info lines take the same route with the same numbers, so this prefix alone marks a
        // warning.
        logger->report("WARNUNG: " + text, KENNUNG, std::string(), KENNUNG);
    }
}

void YelLoggerAdapter::error(const std::string& text) {
    if (logger != nullptr && logger->isErrorEnabled()) {
        logger->error(text);
    }
}

void YelLoggerAdapter::fatal(const std::string& text) {
    if (logger != nullptr && logger->isFatalEnabled()) {
        logger->fatal(text);
    }
}

bool YelLoggerAdapter::isDebugEnabled() { return logger != nullptr && logger->isDebugEnabled(); }
// True even if the host's own info level is off, because info() does not ask for it.
bool YelLoggerAdapter::isInfoEnabled() { return logger != nullptr; }
bool YelLoggerAdapter::isTraceEnabled() { return logger != nullptr && logger->isDebugEnabled(); }
bool YelLoggerAdapter::isWarnEnabled() { return logger != nullptr; }
bool YelLoggerAdapter::isErrorEnabled() { return logger != nullptr && logger->isErrorEnabled(); }
bool YelLoggerAdapter::isFatalEnabled() { return logger != nullptr && logger->isFatalEnabled(); }

}  // namespace kivo::yel2
