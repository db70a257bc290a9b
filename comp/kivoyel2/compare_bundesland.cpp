/*
 * Turns both recipients into a state text and compares the two. An office gets its text from the
 * definition data, another recipient is taken at its own text, so "Bayern" can match an office
 * whose number maps to that name. Unreadable numbers and missing definition data are sorted out
 * first.
 */
#include "kivoyel2/compare_bundesland.h"

#include <optional>
#include <string>

#include "kivoyel2/empfaenger.h"
#include "kivoyel2/result_codes.h"
#include "kivoyel2/step_logging.h"
#include "kivoyel2/yel_daten.h"
#include "plugin2/iface/definition_provider.h"

namespace kivo::yel2 {

CompareBundesland::CompareBundesland(plugin2::iface::ILogger* logger, int code) : logger_(logger), code_(code) {}

std::shared_ptr<CompareBundesland> CompareBundesland::create(plugin2::iface::ILogger* logger, int code) {
    return std::make_shared<CompareBundesland>(logger, code);
}

int CompareBundesland::process(plugin2::iface::IDefinitionProvider* definitionen, YELDaten& erster,
                               YELDaten& anderer) {
    const Empfaenger a = Empfaenger::von(erster);
    const Empfaenger b = Empfaenger::von(anderer);
    const std::optional<int> landA = a.landesnummer();
    const std::optional<int> landB = b.landesnummer();
    // After this test each office has a number, so *landA and *landB below may be read. It
    // precedes the provider check: an office that does not read as a number answers OK even when
    // definitionen is null.
    if ((a.istFinanzamt() && !landA) || (b.istFinanzamt() && !landB)) {
        if (fehlerAktiv(logger_)) {
            logger_->error("FEHLER: Ein angegebender Empfaenger ist nicht numerisch (" + a.text + "\" oder: \"" +
                           b.text + ")");
        }
        return code::OK;
    }
    // Two recipients that are no offices compare by text and need no provider.
    if ((a.istFinanzamt() || b.istFinanzamt()) && definitionen == nullptr) {
        return keineDefinitionsdaten(logger_);
    }
    const std::string bundeslandA = a.istFinanzamt() ? definitionen->getLand(*landA) : a.text;
    const std::string bundeslandB = b.istFinanzamt() ? definitionen->getLand(*landB) : b.text;
    if (bundeslandA == bundeslandB) {
        return code::OK;
    }
    if (fehlerAktiv(logger_)) {
        logger_->error("FEHLER: Die angegebenen Werte \"" + a.text + "\" und: \"" + b.text +
                       "\" im Empfaenger gehoeren nicht zum selben Bundesland");
    }
    return code_;
}

}  // namespace kivo::yel2
