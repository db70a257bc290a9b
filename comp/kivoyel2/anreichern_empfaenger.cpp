#include "kivoyel2/anreichern_empfaenger.h"

#include <string>

#include "kivoyel2/empfaenger.h"
#include "kivoyel2/result_codes.h"
#include "kivoyel2/step_logging.h"
#include "kivoyel2/yel_daten.h"
#include "kivoyel2/yel_nutzdaten_liste.h"
#include "plugin2/iface/definition_provider.h"
#include "plugin2/iface/processing_context.h"
#include "plugin2/iface/transfer_header.h"

namespace kivo::yel2 {

AnreichernEmpfaenger::AnreichernEmpfaenger(plugin2::iface::ILogger* logger) : logger_(logger) {}

std::shared_ptr<AnreichernEmpfaenger> AnreichernEmpfaenger::create(plugin2::iface::ILogger* logger) {
    return std::make_shared<AnreichernEmpfaenger>(logger);
}

int AnreichernEmpfaenger::process(plugin2::iface::IProcessingContext* context,
                                  plugin2::iface::IDefinitionProvider* definitionen,
                                  plugin2::iface::IProgressCallback*, YelErgebnis&) {
    auto* liste = dynamic_cast<YELNutzdatenListe*>(context->getNutzdaten());
    if (liste == nullptr || liste->size() == 0) {
        if (fehlerAktiv(logger_)) {
            logger_->error("Es liegen keine Nutzdaten vor");
        }
        return liste == nullptr ? code::NUTZDATEN_FALSCHES_FORMAT : code::INTERNER_FEHLER;
    }
    // The cross-block comparison has already required one federal state for all blocks.
    const Empfaenger empfaenger = Empfaenger::von(*liste->at(0));
    if (empfaenger.istFinanzamt()) {
        if (definitionen == nullptr) {
            return keineDefinitionsdaten(logger_);
        }
        const std::string land = definitionen->getLand(empfaenger.landesnummer().value_or(0));
        context->getTransferHeader()->setEmpfaenger(land);
    } else {
        context->getTransferHeader()->setEmpfaenger(empfaenger.text);
    }
    context->getTransferHeader()->setEmpfaengerId("L");
    return code::OK;
}

}  // namespace kivo::yel2
