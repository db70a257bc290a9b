/*
 * Runs the shared block steps over the request's blocks and combines their codes into one. process
 * takes the list from the context, makes each block the current one in ergebnis, and lets
 * uebernehmeCode decide after each block whether to go on. Progress is reported only for blocks
 * after which the loop continues.
 */
#include "kivoyel2/loop_nutzdaten.h"

#include <stdexcept>
#include <utility>

#include "kivoyel2/result_codes.h"
#include "kivoyel2/step_logging.h"
#include "kivoyel2/yel_ergebnis.h"
#include "kivoyel2/yel_nutzdaten_liste.h"
#include "plugin2/iface/processing_context.h"
#include "plugin2/iface/progress_callback.h"

namespace kivo::yel2 {

LoopNutzdaten::LoopNutzdaten(plugin2::iface::ILogger* logger, std::shared_ptr<NutzdatenProcessingSteps> blockSchritte)
    : logger_(logger), blockSchritte_(std::move(blockSchritte)) {
    // The member is tested because the parameter has been moved from and is empty by now.
    if (!blockSchritte_) {
        throw std::invalid_argument("Die Nutzdatenschleife braucht Verarbeitungsschritte");
    }
}

std::shared_ptr<LoopNutzdaten> LoopNutzdaten::create(plugin2::iface::ILogger* logger,
                                                     std::shared_ptr<NutzdatenProcessingSteps> blockSchritte) {
    return std::make_shared<LoopNutzdaten>(logger, std::move(blockSchritte));
}

int LoopNutzdaten::process(plugin2::iface::IProcessingContext* context,
                           plugin2::iface::IDefinitionProvider* definitionen,
                           plugin2::iface::IProgressCallback* progress, YelErgebnis& ergebnis) {
    // The cast yields null both for absent payload and for payload of another type, so both end
    // with the same code. The context itself must not be null.
    auto* liste = dynamic_cast<YELNutzdatenListe*>(context->getNutzdaten());
    if (liste == nullptr) {
        if (fehlerAktiv(logger_)) {
            logger_->error("Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
        }
        return code::NUTZDATEN_FALSCHES_FORMAT;
    }
    plugin2::iface::ITransferHeader* header = context->getTransferHeader();
    // An empty list still begins a progress of 0 and returns code::OK. With three blocks the
    // progress begins with 3 and then reports 0, 1 and 2.
    const int anzahl = liste->size();
    if (progress != nullptr) {
        progress->beginProgress("Beginne Validierung", "", "", anzahl);
    }
    int ergebnisCode = code::OK;
    for (int i = 0; i < anzahl; ++i) {
        YELDaten* block = liste->at(static_cast<unsigned>(i));
        // Must come before the steps run, since they receive ergebnis and would otherwise find the
        // previous block in it.
        ergebnis.setAktuelleNutzdaten(block);
        if (!uebernehmeCode(ergebnisCode, blockSchritte_->process(header, *block, definitionen, ergebnis))) {
            return ergebnisCode;
        }
        if (progress != nullptr) {
            progress->reportProgress("Validiert:", "Steuerfall (" + std::to_string(i) + ")", "", i);
        }
    }
    return ergebnisCode;
}

int LoopNutzdaten::countNamed(const std::string& name) const {
    // The block steps are counted once, however many blocks a request has; the base class adds the
    // loop's own match.
    return blockSchritte_->countNamed(name) + IProcessingStep::countNamed(name);
}

}  // namespace kivo::yel2
