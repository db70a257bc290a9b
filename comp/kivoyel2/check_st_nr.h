#pragma once
// For a tax-office recipient, the block's tax number must begin with the
// office's number.

#include <memory>

#include "kivoyel2/processing_step.h"
#include "kivoyel2/yel_identifier.h"

namespace kivo::yel2 {

class CheckStNr : public INutzdatenProcessingStep {
public:
    // identifier: the tax-number field; logger: borrowed, may be null.
    CheckStNr(const YELIdentifier& identifier, plugin2::iface::ILogger* logger);
    static std::shared_ptr<CheckStNr> create(const YELIdentifier& identifier, plugin2::iface::ILogger* logger);

    int process(plugin2::iface::ITransferHeader* header, YELDaten& block,
                plugin2::iface::IDefinitionProvider* definitionen, YelErgebnis& ergebnis) override;

private:
    YELIdentifier identifier_;
    plugin2::iface::ILogger* logger_;
};

}  // namespace kivo::yel2
