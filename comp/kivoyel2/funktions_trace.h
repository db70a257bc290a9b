#pragma once
// Entry and exit lines of a frame function through the host logger:
// "{{ Einstieg >>name<< detail" when begun and "}} Ausstieg >>name<<" when the
// trace object goes out of scope, on every path. Both are report lines,
// written without a level test.

#include <string>

namespace kivo::plugin2::iface {
class ILogger;
}

namespace kivo::yel2 {

class FunktionsTrace {
public:
    // No name yet; writes nothing. The logger is borrowed and may be null.
    explicit FunktionsTrace(kivo::plugin2::iface::ILogger* logger);
    // Begins at once with an empty detail. ergebnis, when given, holds the
    // traced function's result; its value at the end goes into the exit line.
    FunktionsTrace(kivo::plugin2::iface::ILogger* logger, const char* funktionsname, int* ergebnis);
    ~FunktionsTrace();
    FunktionsTrace(const FunktionsTrace&) = delete;
    FunktionsTrace& operator=(const FunktionsTrace&) = delete;

    // Set the name and write the entry line. A null name stands for
    // "<Funktionsname nicht definiert>".
    void beginne(const char* funktionsname);
    void beginne(const char* funktionsname, const std::string& detail);
    void beginne(const std::string& funktionsname);
    void beginne(const std::string& funktionsname, const std::string& detail);
    // Sets the name alone; writes nothing.
    void setFunktionsname(const char* funktionsname);

private:
    void schreibeEinstieg(const std::string& detail);

    kivo::plugin2::iface::ILogger* logger;
    std::string funktionsname;
    int* ergebnis;
};

}  // namespace kivo::yel2
