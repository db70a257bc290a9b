#pragma once
// A tax-office recipient must be an office the host's definition data know.

#include <memory>

#include "kivoyel2/processing_step.h"

namespace kivo::yel2 {

class CheckEmpfaenger : public INutzdatenProcessingStep {
public:
    // logger: borrowed, may be null.
    explicit CheckEmpfaenger(plugin2::iface::ILogger* logger);
    static std::shared_ptr<CheckEmpfaenger> create(plugin2::iface::ILogger* logger);

    int process(plugin2::iface::ITransferHeader* header, YELDaten& block,
                plugin2::iface::IDefinitionProvider* definitionen, YelErgebnis& ergebnis) override;

private:
    plugin2::iface::ILogger* logger_;
};

}  // namespace kivo::yel2
