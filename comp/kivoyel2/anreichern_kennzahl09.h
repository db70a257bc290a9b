#pragma once
// Box 09 carries the software maker's identification number and, in its
// long form, the adviser's and the client's details. The step fills the
// missing adviser and client fields of the block from it and compares the
// maker's number with the transfer header's.

#include <memory>

#include "kivoyel2/processing_step.h"
#include "kivoyel2/yel_identifier.h"

namespace kivo::yel2 {

class AnreichernKennzahl09 : public INutzdatenProcessingStep {
public:
    // logger: borrowed, may be null; identifier: the box-09 field.
    AnreichernKennzahl09(plugin2::iface::ILogger* logger, const YELIdentifier& identifier);
    static std::shared_ptr<AnreichernKennzahl09> create(plugin2::iface::ILogger* logger,
                                                        const YELIdentifier& identifier);

    int process(plugin2::iface::ITransferHeader* header, YELDaten& block,
                plugin2::iface::IDefinitionProvider* definitionen, YelErgebnis& ergebnis) override;

private:
    plugin2::iface::ILogger* logger_;
    YELIdentifier identifier_;
};

}  // namespace kivo::yel2
