/*
 * Writes one report line when a traced function is entered and one when the trace object is
 * destroyed, both through a borrowed logger that may be null. The beginne overloads all end in the
 * one with two std::string arguments, which stores the name before schreibeEinstieg builds the
 * line from it. The destructor uses the name stored last, so a second beginne adds an entry line
 * but no second exit line.
 */
#include "kivoyel2/funktions_trace.h"

#include "plugin2/iface/logger.h"

namespace kivo::yel2 {

namespace {

const int KENNUNG = 99;

std::string nameOderPlatzhalter(const char* funktionsname) {
    return funktionsname == nullptr ? std::string("<Funktionsname nicht definiert>") : std::string(funktionsname);
}

}  // namespace

FunktionsTrace::FunktionsTrace(kivo::plugin2::iface::ILogger* logger) : logger(logger), ergebnis(nullptr) {}

FunktionsTrace::FunktionsTrace(kivo::plugin2::iface::ILogger* logger, const char* funktionsname, int* ergebnis)
    : logger(logger), funktionsname(nameOderPlatzhalter(funktionsname)), ergebnis(ergebnis) {
    schreibeEinstieg(std::string());
}

FunktionsTrace::~FunktionsTrace() {
    // A destructor may run while an exception unwinds; a host logger that
    // throws here must not end the process.
    try {
        if (logger != nullptr) {
            // The result is read only now, so the variable behind ergebnis must outlive the trace
            // and has to be declared before it. With 5 in it the last argument is 5; without a
            // pointer it is 99.
            logger->report("}} Ausstieg >>" + funktionsname + "<<", KENNUNG, std::string(),
                           ergebnis != nullptr ? *ergebnis : KENNUNG);
        }
    } catch (...) {
    }
    logger = nullptr;
    funktionsname.clear();
}

// A string literal picks this overload. The converted name is a std::string, so the call goes on
// to the string overload and not back here.
void FunktionsTrace::beginne(const char* name) { beginne(nameOderPlatzhalter(name), std::string()); }

void FunktionsTrace::beginne(const char* name, const std::string& detail) {
    beginne(nameOderPlatzhalter(name), detail);
}

void FunktionsTrace::beginne(const std::string& name) { beginne(name, std::string()); }

void FunktionsTrace::beginne(const std::string& name, const std::string& detail) {
    funktionsname = name;
    schreibeEinstieg(detail);
}

void FunktionsTrace::setFunktionsname(const char* name) { funktionsname = nameOderPlatzhalter(name); }

void FunktionsTrace::schreibeEinstieg(const std::string& detail) {
    if (logger != nullptr) {
        logger->report("{{ Einstieg >>" + funktionsname + "<< " + detail, KENNUNG, std::string(), KENNUNG);
    }
}

}  // namespace kivo::yel2
