/*
 * Reads a block's recipient, derives its state number and reports absent definition data.
 */
#include "kivoyel2/empfaenger.h"

#include "kivoyel2/result_codes.h"
#include "kivoyel2/step_logging.h"
#include "kivoyel2/yel_daten.h"
#include "kivoyel2/zahl_lesen.h"
#include "util/string_utils.h"

namespace kivo::yel2 {

Empfaenger Empfaenger::von(const YELDaten& block) {
    return Empfaenger{util::trim(block.getEmpfaenger(), util::WHITESPACE),
                      util::trim(block.getEmpfaengerId(), util::WHITESPACE)};
}

std::optional<int> Empfaenger::landesnummer() const {
    // substr from 0 is valid even for an empty text and takes what is there: "2801" gives "28".
    return leseGanzzahl(text.substr(0, 2));
}

int keineDefinitionsdaten(plugin2::iface::ILogger* logger) {
    if (fehlerAktiv(logger)) {
        logger->error("FEHLER: Interner Fehler: Keine Definitionsdaten vorhanden");
    }
    // The code is answered even when logging is off.
    return code::INTERNER_FEHLER;
}

}  // namespace kivo::yel2
