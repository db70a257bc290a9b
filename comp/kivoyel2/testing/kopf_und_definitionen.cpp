/*
 * Supplies the fixed formatting and check digit data that TabellenDefinitionen answers for
 * whatever state or numbers it is asked about. Both factory methods ignore their arguments and
 * return a new object on each call.
 */
#include "kivoyel2/testing/kopf_und_definitionen.h"

namespace kivo::yel2::testing {
namespace {

class Formatierung : public plugin2::iface::IFormatierungsdaten {
public:
    int getStellenGruppe1() const override { return 3; }
    int getStellenFinanzamt() const override { return 3; }
    int getZahl3() const override { return 0; }
    int getStellenGruppe2() const override { return 4; }
    std::string getPraefix() const override { return ""; }
    std::string getTrennerNachFinanzamt() const override { return "/"; }
    std::string getTrennerNachGruppe1() const override { return "/"; }
    std::string getTrennerNachGruppe2() const override { return ""; }
};

class ElferVerfahren : public plugin2::iface::IPruefziffernverfahrensdaten {
public:
    std::string getName() const override { return "11er-Verfahren"; }
    // Twelve factors, matched by the twelve zero summands below; keep both lists the same length
    // when one changes.
    std::vector<int> getFaktoren() const override { return {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}; }
    std::vector<int> getSummanden() const override { return std::vector<int>(12, 0); }
};

}  // namespace

// No pointer to the new object is kept here, so freeing it falls to the caller.
plugin2::iface::IFormatierungsdaten* TabellenDefinitionen::getFormatierung(int) { return new Formatierung; }

plugin2::iface::IPruefziffernverfahrensdaten* TabellenDefinitionen::getPruefziffernverfahren(int, int, int) {
    return new ElferVerfahren;
}

}  // namespace kivo::yel2::testing
