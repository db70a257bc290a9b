#pragma once
// Runs the block steps once for every block of the request, in request
// order, and reports the progress to the host.

#include <memory>
#include <string>

#include "kivoyel2/processing_steps.h"

namespace kivo::yel2 {

class LoopNutzdaten : public IProcessingStep {
public:
    // logger: borrowed, may be null; the block steps are shared with their creator.
    LoopNutzdaten(plugin2::iface::ILogger* logger, std::shared_ptr<NutzdatenProcessingSteps> blockSchritte);
    static std::shared_ptr<LoopNutzdaten> create(plugin2::iface::ILogger* logger,
                                                 std::shared_ptr<NutzdatenProcessingSteps> blockSchritte);

    int process(plugin2::iface::IProcessingContext* context, plugin2::iface::IDefinitionProvider* definitionen,
                plugin2::iface::IProgressCallback* progress, YelErgebnis& ergebnis) override;
    // The loop itself and the matches among its block steps.
    int countNamed(const std::string& name) const override;

private:
    plugin2::iface::ILogger* logger_;
    std::shared_ptr<NutzdatenProcessingSteps> blockSchritte_;
};

}  // namespace kivo::yel2
