#pragma once
// A header value of the block must be one of a list of allowed values. The
// report form records a plug-in error and lets processing go on; the code
// form answers its code instead.

#include <memory>
#include <string>
#include <vector>

#include "kivoyel2/processing_step.h"

namespace kivo::yel2 {

class CheckContent : public INutzdatenProcessingStep {
public:
    using Getter = const std::string& (YELDaten::*)() const;

    // Report form: a miss reports fehlerNummer with text and answers the findings code.
    CheckContent(plugin2::iface::ILogger* logger, const std::string& name, Getter getter,
                 const std::string& erlaubteWerte, int fehlerNummer, const std::string& text);
    // Code form: a miss answers code.
    CheckContent(plugin2::iface::ILogger* logger, const std::string& name, Getter getter,
                 const std::string& erlaubteWerte, int code);
    static std::shared_ptr<CheckContent> create(plugin2::iface::ILogger* logger, const std::string& name,
                                                Getter getter, const std::string& erlaubteWerte, int fehlerNummer,
                                                const std::string& text);
    static std::shared_ptr<CheckContent> create(plugin2::iface::ILogger* logger, const std::string& name,
                                                Getter getter, const std::string& erlaubteWerte, int code);

    int process(plugin2::iface::ITransferHeader* header, YELDaten& block,
                plugin2::iface::IDefinitionProvider* definitionen, YelErgebnis& ergebnis) override;

private:
    plugin2::iface::ILogger* logger_;
    std::string name_;
    Getter getter_;
    std::vector<std::string> erlaubteWerte_;
    int fehlerNummer_;
    std::string text_;
    int code_;
};

}  // namespace kivo::yel2
