/*
 * Lets a block through unless its recipient is a tax office that does not read as a whole number
 * or that the definition data do not know; the outcome is the return code and a log line, with
 * nothing added to the result object.
 */
#include "kivoyel2/check_empfaenger.h"

#include <optional>

#include "kivoyel2/empfaenger.h"
#include "kivoyel2/result_codes.h"
#include "kivoyel2/step_logging.h"
#include "kivoyel2/yel_daten.h"
#include "kivoyel2/zahl_lesen.h"
#include "plugin2/iface/definition_provider.h"

namespace kivo::yel2 {

CheckEmpfaenger::CheckEmpfaenger(plugin2::iface::ILogger* logger) : logger_(logger) {}

std::shared_ptr<CheckEmpfaenger> CheckEmpfaenger::create(plugin2::iface::ILogger* logger) {
    return std::make_shared<CheckEmpfaenger>(logger);
}

int CheckEmpfaenger::process(plugin2::iface::ITransferHeader*, YELDaten& block,
                             plugin2::iface::IDefinitionProvider* definitionen, YelErgebnis&) {
    const Empfaenger empfaenger = Empfaenger::von(block);
    if (!empfaenger.istFinanzamt()) {
        return code::OK;
    }
    const std::optional<int> finanzamt = leseGanzzahl(empfaenger.text);
    // Text such as "91a8" yields no number and skips the provider, so it ends as an invalid
    // recipient even when definitionen is null. A readable number needs the provider.
    if (finanzamt) {
        if (definitionen == nullptr) {
            return keineDefinitionsdaten(logger_);
        }
        if (definitionen->istFinanzamtBekannt(*finanzamt)) {
            return code::OK;
        }
    }
    if (fehlerAktiv(logger_)) {
        logger_->error("FEHLER: Empfaenger im NutzdatenHeader ist ungueltig");
    }
    return code::EMPFAENGER_UNGUELTIG;
}

}  // namespace kivo::yel2
