/*
 * Passes log lines and method traces of the print classes to the print framework's logger. The
 * logger is fetched anew on each call and nothing is kept between calls but a trace's name.
 */
#include "kivoyel2/print/druck_log.h"

#include "plugin2/iface/logger.h"
#include "print2/print_util.h"

namespace kivo::print2::druck_log {

void zeile(Stufe stufe, const char* quelldatei, int nummer, const std::string& text) {
    kivo::plugin2::iface::ILogger* logger = PrintUtil_getLogger();
    if (logger == nullptr) {
        return;
    }
    switch (stufe) {
        case Stufe::FATAL: logger->fatal(PrintUtil_getLogString("FATAL", quelldatei, nummer, text)); break;
        case Stufe::ERROR: logger->error(PrintUtil_getLogString("ERROR", quelldatei, nummer, text)); break;
        // The blank after WARN and INFO brings all level tags to five characters.
        case Stufe::WARN: logger->warn(PrintUtil_getLogString("WARN ", quelldatei, nummer, text)); break;
        case Stufe::INFO: logger->info(PrintUtil_getLogString("INFO ", quelldatei, nummer, text)); break;
        case Stufe::DEBUG: logger->debug(PrintUtil_getLogString("DEBUG", quelldatei, nummer, text)); break;
    }
}

Spur::Spur(std::string name) : name(std::move(name)) {
    kivo::plugin2::iface::ILogger* logger = PrintUtil_getLogger();
    if (logger != nullptr && logger->isDebugEnabled()) {
        // this->name is needed: the plain name is the parameter, which has been moved from.
        logger->traceMethodEnter(this->name);
    }
}

void Spur::ende() const {
    kivo::plugin2::iface::ILogger* logger = PrintUtil_getLogger();
    // The level is asked again, so an entry trace has no exit trace if debug was switched off in
    // between.
    if (logger != nullptr && logger->isDebugEnabled()) {
        logger->traceMethodLeave(name);
    }
}

}  // namespace kivo::print2::druck_log
