/*
 * Looks up one field of a block and compares it with a list of allowed values that the constructor
 * has split once. Both constructors feed the same process(): the value kept in code_ decides there
 * whether a miss also adds an error to the result object or just answers its code. A hit leaves
 * logger and result object untouched.
 */
#include "kivoyel2/check_feldwert.h"

#include "kivoyel2/erlaubte_werte.h"
#include "kivoyel2/result_codes.h"
#include "kivoyel2/step_logging.h"
#include "kivoyel2/yel_daten.h"
#include "kivoyel2/yel_ergebnis.h"
#include "util/string_utils.h"

namespace kivo::yel2 {

// Sets code_ to FEHLER_GEMELDET, which process() also reads as the sign to report fehlerNummer_.
CheckFeldwert::CheckFeldwert(plugin2::iface::ILogger* logger, const YELIdentifier& identifier,
                             const std::string& erlaubteWerte, FehlerNummer fehlerNummer)
    : logger_(logger),
      identifier_(identifier),
      erlaubteWerte_(zerlegeErlaubteWerte(erlaubteWerte)),
      code_(code::FEHLER_GEMELDET),
      fehlerNummer_(fehlerNummer.wert) {}

// fehlerNummer_ is a filler here: process() reads it just when code_ equals FEHLER_GEMELDET, so
// the result object stays unchanged for any other code.
CheckFeldwert::CheckFeldwert(plugin2::iface::ILogger* logger, const YELIdentifier& identifier,
                             const std::string& erlaubteWerte, Rueckgabecode code)
    : logger_(logger),
      identifier_(identifier),
      erlaubteWerte_(zerlegeErlaubteWerte(erlaubteWerte)),
      code_(code.wert),
      fehlerNummer_(0) {}

std::shared_ptr<CheckFeldwert> CheckFeldwert::create(plugin2::iface::ILogger* logger, const YELIdentifier& identifier,
                                                     const std::string& erlaubteWerte, FehlerNummer fehlerNummer) {
    return std::make_shared<CheckFeldwert>(logger, identifier, erlaubteWerte, fehlerNummer);
}

std::shared_ptr<CheckFeldwert> CheckFeldwert::create(plugin2::iface::ILogger* logger, const YELIdentifier& identifier,
                                                     const std::string& erlaubteWerte, Rueckgabecode code) {
    return std::make_shared<CheckFeldwert>(logger, identifier, erlaubteWerte, code);
}

int CheckFeldwert::process(plugin2::iface::ITransferHeader*, YELDaten& block, plugin2::iface::IDefinitionProvider*,
                           YelErgebnis& ergebnis) {
    if (istErlaubt(block.getWert(&identifier_), erlaubteWerte_)) {
        return code::OK;
    }
    // The log line depends on the logger; the report and the returned code do not.
    if (fehlerAktiv(logger_)) {
        logger_->error("FEHLER: \"" + identifier_.getName() + "\" ist nicht " +
                       util::joinAlternatives(erlaubteWerte_));
    }
    if (code_ == code::FEHLER_GEMELDET) {
        // The collector takes the message text of the number from the host.
        ergebnis.addPluginFehler(fehlerNummer_, std::string());
    }
    return code_;
}

}  // namespace kivo::yel2
