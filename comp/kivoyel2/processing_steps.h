#pragma once
// Named sequences of request steps and of block steps. Both run their
// children in order, hand each the same arguments and reduce the codes by
// the code rule (result_codes.h).

#include <memory>
#include <string>

#include "kivoyel2/composite.h"

namespace kivo::plugin2::iface {
class ILogger;
}

namespace kivo::yel2 {

class ProcessingSteps : public Composite<IProcessingStep> {
public:
    // logger: borrowed, may be null.
    ProcessingSteps(plugin2::iface::ILogger* logger, std::string name);
    static std::shared_ptr<ProcessingSteps> create(plugin2::iface::ILogger* logger, const std::string& name);

    int process(plugin2::iface::IProcessingContext* context, plugin2::iface::IDefinitionProvider* definitionen,
                plugin2::iface::IProgressCallback* progress, YelErgebnis& ergebnis) override;

private:
    plugin2::iface::ILogger* logger_;
    std::string name_;
};

class NutzdatenProcessingSteps : public Composite<INutzdatenProcessingStep> {
public:
    // Without a name the sequence writes no debug lines.
    explicit NutzdatenProcessingSteps(plugin2::iface::ILogger* logger);
    NutzdatenProcessingSteps(plugin2::iface::ILogger* logger, std::string name);
    static std::shared_ptr<NutzdatenProcessingSteps> create(plugin2::iface::ILogger* logger);
    static std::shared_ptr<NutzdatenProcessingSteps> create(plugin2::iface::ILogger* logger, const std::string& name);

    int process(plugin2::iface::ITransferHeader* header, YELDaten& block,
                plugin2::iface::IDefinitionProvider* definitionen, YelErgebnis& ergebnis) override;

private:
    plugin2::iface::ILogger* logger_;
    std::string name_;
};

}  // namespace kivo::yel2
