/*
 * Compares one value of the block, read through a member-function pointer, with a list of allowed
 * values split once at construction. A hit answers OK; a miss is logged and answered with code_,
 * which also decides whether an error goes into the result.
 */
#include "kivoyel2/check_content.h"

#include "kivoyel2/erlaubte_werte.h"
#include "kivoyel2/result_codes.h"
#include "kivoyel2/step_logging.h"
#include "kivoyel2/yel_daten.h"
#include "kivoyel2/yel_ergebnis.h"
#include "util/string_utils.h"

namespace kivo::yel2 {

CheckContent::CheckContent(plugin2::iface::ILogger* logger, const std::string& name, Getter getter,
                           const std::string& erlaubteWerte, int fehlerNummer, const std::string& text)
    : logger_(logger),
      name_(name),
      getter_(getter),
      erlaubteWerte_(zerlegeErlaubteWerte(erlaubteWerte)),
      fehlerNummer_(fehlerNummer),
      text_(text),
      code_(code::FEHLER_GEMELDET) {}

// The code given must differ from FEHLER_GEMELDET, because process tells the two forms apart by
// that value alone. With it, the step would report error 0 with an empty text.
CheckContent::CheckContent(plugin2::iface::ILogger* logger, const std::string& name, Getter getter,
                           const std::string& erlaubteWerte, int code)
    : logger_(logger),
      name_(name),
      getter_(getter),
      erlaubteWerte_(zerlegeErlaubteWerte(erlaubteWerte)),
      fehlerNummer_(0),
      code_(code) {}

std::shared_ptr<CheckContent> CheckContent::create(plugin2::iface::ILogger* logger, const std::string& name,
                                                   Getter getter, const std::string& erlaubteWerte, int fehlerNummer,
                                                   const std::string& text) {
    return std::make_shared<CheckContent>(logger, name, getter, erlaubteWerte, fehlerNummer, text);
}

std::shared_ptr<CheckContent> CheckContent::create(plugin2::iface::ILogger* logger, const std::string& name,
                                                   Getter getter, const std::string& erlaubteWerte, int code) {
    return std::make_shared<CheckContent>(logger, name, getter, erlaubteWerte, code);
}

int CheckContent::process(plugin2::iface::ITransferHeader*, YELDaten& block, plugin2::iface::IDefinitionProvider*,
                          YelErgebnis& ergebnis) {
    if (istErlaubt((block.*getter_)(), erlaubteWerte_)) {
        return code::OK;
    }
    // The line names the allowed values, not the value found.
    if (fehlerAktiv(logger_)) {
        // For the list "UStVA,UStSV:UStDfX" the line ends in "UStVA, UStSV oder UStDfX".
        logger_->error("FEHLER: \"" + name_ + "\" ist nicht " + util::joinAlternatives(erlaubteWerte_));
    }
    // Only the report form has this code, set by its constructor. The log line above is written in
    // both forms, and leaving it out for want of a logger changes nothing in the outcome.
    if (code_ == code::FEHLER_GEMELDET) {
        ergebnis.addPluginFehler(fehlerNummer_, text_);
    }
    return code_;
}

}  // namespace kivo::yel2
