#include "kivoyel2/processing_steps.h"

#include <utility>

#include "kivoyel2/result_codes.h"
#include "kivoyel2/step_logging.h"

namespace kivo::yel2 {

namespace {

void beginne(plugin2::iface::ILogger* logger, const std::string& name) {
    if (debugAktiv(logger)) {
        logger->debug("Beginne Verarbeitung von " + name);
    }
}

void beende(plugin2::iface::ILogger* logger, const std::string& name) {
    if (debugAktiv(logger)) {
        logger->debug("Beende Verarbeitung von " + name);
    }
}

}  // namespace

ProcessingSteps::ProcessingSteps(plugin2::iface::ILogger* logger, std::string name)
    : logger_(logger), name_(std::move(name)) {}

std::shared_ptr<ProcessingSteps> ProcessingSteps::create(plugin2::iface::ILogger* logger, const std::string& name) {
    return std::make_shared<ProcessingSteps>(logger, name);
}

int ProcessingSteps::process(plugin2::iface::IProcessingContext* context,
                             plugin2::iface::IDefinitionProvider* definitionen,
                             plugin2::iface::IProgressCallback* progress, YelErgebnis& ergebnis) {
    beginne(logger_, name_);
    int ergebnisCode = code::OK;
    for (const std::shared_ptr<IProcessingStep>& kind : kinder()) {
        if (!uebernehmeCode(ergebnisCode, kind->process(context, definitionen, progress, ergebnis))) {
            break;
        }
    }
    beende(logger_, name_);
    return ergebnisCode;
}

NutzdatenProcessingSteps::NutzdatenProcessingSteps(plugin2::iface::ILogger* logger) : logger_(logger) {}

NutzdatenProcessingSteps::NutzdatenProcessingSteps(plugin2::iface::ILogger* logger, std::string name)
    : logger_(logger), name_(std::move(name)) {}

std::shared_ptr<NutzdatenProcessingSteps> NutzdatenProcessingSteps::create(plugin2::iface::ILogger* logger) {
    return std::make_shared<NutzdatenProcessingSteps>(logger);
}

std::shared_ptr<NutzdatenProcessingSteps> NutzdatenProcessingSteps::create(plugin2::iface::ILogger* logger,
                                                                           const std::string& name) {
    return std::make_shared<NutzdatenProcessingSteps>(logger, name);
}

int NutzdatenProcessingSteps::process(plugin2::iface::ITransferHeader* header, YELDaten& block,
                                      plugin2::iface::IDefinitionProvider* definitionen, YelErgebnis& ergebnis) {
    if (!name_.empty()) {
        beginne(logger_, name_);
    }
    int ergebnisCode = code::OK;
    for (const std::shared_ptr<INutzdatenProcessingStep>& kind : kinder()) {
        if (!uebernehmeCode(ergebnisCode, kind->process(header, block, definitionen, ergebnis))) {
            break;
        }
    }
    if (!name_.empty()) {
        beende(logger_, name_);
    }
    return ergebnisCode;
}

}  // namespace kivo::yel2
