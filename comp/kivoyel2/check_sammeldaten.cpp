/*
 * Walks a block list with the first block as the fixed reference. Before each comparison the
 * result object is told which later block is current, so the comparison already finds that block
 * set. Codes pass through uebernehmeCode, which also decides whether the walk goes on.
 */
#include "kivoyel2/check_sammeldaten.h"

#include <stdexcept>
#include <utility>

#include "kivoyel2/result_codes.h"
#include "kivoyel2/step_logging.h"
#include "kivoyel2/yel_ergebnis.h"
#include "kivoyel2/yel_nutzdaten_liste.h"
#include "plugin2/iface/processing_context.h"

namespace kivo::yel2 {

CheckSammeldaten::CheckSammeldaten(plugin2::iface::ILogger* logger, std::shared_ptr<INutzdatenComparison> vergleiche)
    : logger_(logger), vergleiche_(std::move(vergleiche)) {
    // Tests the member, since the parameter has been moved from by now. With null ruled out here,
    // process() and countNamed() use the pointer without a check.
    if (!vergleiche_) {
        throw std::invalid_argument("Die Sammeldaten-Checks brauchen Vergleiche");
    }
}

std::shared_ptr<CheckSammeldaten> CheckSammeldaten::create(plugin2::iface::ILogger* logger,
                                                           std::shared_ptr<INutzdatenComparison> vergleiche) {
    return std::make_shared<CheckSammeldaten>(logger, std::move(vergleiche));
}

int CheckSammeldaten::process(plugin2::iface::IProcessingContext* context,
                              plugin2::iface::IDefinitionProvider* definitionen, plugin2::iface::IProgressCallback*,
                              YelErgebnis& ergebnis) {
    auto* liste = dynamic_cast<YELNutzdatenListe*>(context->getNutzdaten());
    if (liste == nullptr) {
        if (fehlerAktiv(logger_)) {
            logger_->error("Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
        }
        return code::NUTZDATEN_FALSCHES_FORMAT;
    }
    if (liste->size() == 0) {
        return code::INTERNER_FEHLER;
    }
    if (debugAktiv(logger_)) {
        logger_->debug("Beginne Sammeldaten-Checks");
    }
    YELDaten& erster = *liste->at(0);
    int ergebnisCode = code::OK;
    // With one block the loop does not run and the answer is OK. With three it compares 0 with 1,
    // then 0 with 2, but not 1 with 2.
    for (int i = 1; i < liste->size(); ++i) {
        YELDaten* anderer = liste->at(static_cast<unsigned>(i));
        ergebnis.setAktuelleNutzdaten(anderer);
        if (!uebernehmeCode(ergebnisCode, vergleiche_->process(definitionen, erster, *anderer))) {
            break;
        }
    }
    if (debugAktiv(logger_)) {
        // The literal is split because a hex escape takes in every hex digit that follows: joined,
        // the c of "ckgabe" would become part of \xFC.
        logger_->debug("Beende Sammeldaten-Checks, R\xFC" "ckgabe: " + std::to_string(ergebnisCode));
    }
    return ergebnisCode;
}

int CheckSammeldaten::countNamed(const std::string& name) const {
    return vergleiche_->countNamed(name) + IProcessingStep::countNamed(name);
}

}  // namespace kivo::yel2
