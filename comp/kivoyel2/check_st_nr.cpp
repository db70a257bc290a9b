/*
 * Compares the start of a block's tax number with the recipient office. Blocks with no tax number
 * or with a recipient that is no office pass before any comparison. A mismatch is told three ways:
 * a log line, error 80 in the result object and the code for reported findings.
 */
#include "kivoyel2/check_st_nr.h"

#include <string>

#include "kivoyel2/empfaenger.h"
#include "kivoyel2/result_codes.h"
#include "kivoyel2/step_logging.h"
#include "kivoyel2/yel_daten.h"
#include "kivoyel2/yel_ergebnis.h"
#include "util/string_utils.h"

namespace kivo::yel2 {

CheckStNr::CheckStNr(const YELIdentifier& identifier, plugin2::iface::ILogger* logger)
    : identifier_(identifier), logger_(logger) {}

std::shared_ptr<CheckStNr> CheckStNr::create(const YELIdentifier& identifier, plugin2::iface::ILogger* logger) {
    return std::make_shared<CheckStNr>(identifier, logger);
}

int CheckStNr::process(plugin2::iface::ITransferHeader*, YELDaten& block, plugin2::iface::IDefinitionProvider*,
                       YelErgebnis& ergebnis) {
    // Trimming first makes a field of blanks count as empty.
    const std::string steuernummer = util::trim(block.getWert(&identifier_), util::WHITESPACE);
    if (steuernummer.empty()) {
        // A block of another return kind has no such field.
        return code::OK;
    }
    const Empfaenger empfaenger = Empfaenger::von(block);
    if (!empfaenger.istFinanzamt()) {
        return code::OK;
    }
    // The stored tax number begins with the office's four digits.
    if (steuernummer.substr(0, 4) == empfaenger.text) {
        // The match is on the whole recipient text: "9198000000001" gives "9198", which suits
        // recipient "9198" but not "91". A tax number of "919" is cut to itself without throwing
        // and fails against "9198".
        return code::OK;
    }
    if (fehlerAktiv(logger_)) {
        logger_->error("FEHLER: Die ersten vier Stellen der Steuernummer stimmen nicht mit dem Empfaenger ueberein");
    }
    ergebnis.addPluginFehler(
        80, "Die Landesnummer des Vorsatzes ist unterschiedlich zur Steuernummer des ersten Steuerfalles.");
    return code::FEHLER_GEMELDET;
}

}  // namespace kivo::yel2
