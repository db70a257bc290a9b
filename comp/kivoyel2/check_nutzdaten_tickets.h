#pragma once
// Every block of a request must carry a ticket of its own.

#include <memory>

#include "kivoyel2/processing_step.h"

namespace kivo::yel2 {

class CheckNutzdatenTickets : public IProcessingStep {
public:
    // logger: borrowed, may be null.
    explicit CheckNutzdatenTickets(plugin2::iface::ILogger* logger);
    static std::shared_ptr<CheckNutzdatenTickets> create(plugin2::iface::ILogger* logger);

    int process(plugin2::iface::IProcessingContext* context, plugin2::iface::IDefinitionProvider* definitionen,
                plugin2::iface::IProgressCallback* progress, YelErgebnis& ergebnis) override;

private:
    plugin2::iface::ILogger* logger_;
};

}  // namespace kivo::yel2
