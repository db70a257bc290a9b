#pragma once
// Where the host calls in (the exported functions and the service
// operations), no exception may leave: it would cross into a host that does
// not expect one. anDerGrenze runs the call and turns any exception into the
// answer the host expects for a failure, with one error line "FEHLER: " and
// the exception's text when a logger is at hand. Inside, code throws and
// returns as it likes.

#include <exception>
#include <new>
#include <utility>

namespace kivo::plugin2::iface {
class ILogger;
}

namespace kivo::yel2 {

// Writes "FEHLER: " + text ("FEHLER: Unbekannte Ausnahme" for a null text)
// at error level; a logger that throws is ignored.
void meldeAusnahme(kivo::plugin2::iface::ILogger* logger, const char* text) noexcept;

template <typename Ergebnis, typename Aufruf>
Ergebnis anDerGrenze(kivo::plugin2::iface::ILogger* logger, Ergebnis beiAusnahme, Aufruf&& aufruf) noexcept {
    try {
        return std::forward<Aufruf>(aufruf)();
    } catch (const std::bad_alloc&) {
        // The library's own text ("std::bad_alloc") would not tell an
        // operator that memory ran out.
        meldeAusnahme(logger, "Nicht genug Speicher");
    } catch (const std::exception& e) {
        meldeAusnahme(logger, e.what());
    } catch (...) {
        meldeAusnahme(logger, nullptr);
    }
    return beiAusnahme;
}

}  // namespace kivo::yel2
