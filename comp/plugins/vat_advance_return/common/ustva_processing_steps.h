#pragma once
// The check and enrichment pipeline of the 2014 return, built for one
// processing call: which steps run, in which order, and every value they are
// configured with.

#include <memory>

#include "kivoyel2/processing_step.h"
#include "kivoyel2/processing_steps.h"

namespace palvexrules_21_0 {
class IZRValidator;
}

namespace kivo::ustva {

class UStVAProcessingSteps : public yel2::IProcessingStep {
public:
    // logger: borrowed, may be null; validator: the library-wide one, borrowed.
    // The steps keep nothing of one call for the next but what they learnt
    // of the validator's meta data, so one pipeline serves every call of a
    // service.
    UStVAProcessingSteps(plugin2::iface::ILogger* logger, palvexrules_21_0::IZRValidator* validator);

    int process(plugin2::iface::IProcessingContext* context, plugin2::iface::IDefinitionProvider* definitionen,
                plugin2::iface::IProgressCallback* progress, yel2::YelErgebnis& ergebnis) override;

private:
    yel2::ProcessingSteps verarbeitung;
};

}  // namespace kivo::ustva
