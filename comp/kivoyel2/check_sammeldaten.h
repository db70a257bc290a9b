#pragma once
// Runs the comparisons on the first block paired with each later block.

#include <memory>
#include <string>

#include "kivoyel2/processing_step.h"

namespace kivo::yel2 {

class CheckSammeldaten : public IProcessingStep {
public:
    // logger: borrowed, may be null; the comparisons are shared with their creator.
    CheckSammeldaten(plugin2::iface::ILogger* logger, std::shared_ptr<INutzdatenComparison> vergleiche);
    static std::shared_ptr<CheckSammeldaten> create(plugin2::iface::ILogger* logger,
                                                    std::shared_ptr<INutzdatenComparison> vergleiche);

    int process(plugin2::iface::IProcessingContext* context, plugin2::iface::IDefinitionProvider* definitionen,
                plugin2::iface::IProgressCallback* progress, YelErgebnis& ergebnis) override;
    // The step itself and the matches among its comparisons.
    int countNamed(const std::string& name) const override;

private:
    plugin2::iface::ILogger* logger_;
    std::shared_ptr<INutzdatenComparison> vergleiche_;
};

}  // namespace kivo::yel2
