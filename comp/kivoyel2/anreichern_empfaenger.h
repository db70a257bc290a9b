#pragma once
// Passes the recipient of the first block to the host's transfer header,
// a tax-office recipient as its federal state.

#include <memory>

#include "kivoyel2/processing_step.h"

namespace kivo::yel2 {

class AnreichernEmpfaenger : public IProcessingStep {
public:
    // logger: borrowed, may be null.
    explicit AnreichernEmpfaenger(plugin2::iface::ILogger* logger);
    static std::shared_ptr<AnreichernEmpfaenger> create(plugin2::iface::ILogger* logger);

    int process(plugin2::iface::IProcessingContext* context, plugin2::iface::IDefinitionProvider* definitionen,
                plugin2::iface::IProgressCallback* progress, YelErgebnis& ergebnis) override;

private:
    plugin2::iface::ILogger* logger_;
};

}  // namespace kivo::yel2
