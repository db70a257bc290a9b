#pragma once
// One field value of the block must be one of a list of allowed values. The
// two forms take the same kinds of argument and are told apart by the type
// of the number: an error number to report, or a code to answer.

#include <memory>
#include <string>
#include <vector>

#include "kivoyel2/processing_step.h"
#include "kivoyel2/yel_identifier.h"

namespace kivo::yel2 {

struct FehlerNummer {
    int wert;
};

struct Rueckgabecode {
    int wert;
};

class CheckFeldwert : public INutzdatenProcessingStep {
public:
    // Report form: a miss reports the number (with the host's text) and answers the findings code.
    CheckFeldwert(plugin2::iface::ILogger* logger, const YELIdentifier& identifier, const std::string& erlaubteWerte,
                  FehlerNummer fehlerNummer);
    // Code form: a miss answers the code.
    CheckFeldwert(plugin2::iface::ILogger* logger, const YELIdentifier& identifier, const std::string& erlaubteWerte,
                  Rueckgabecode code);
    static std::shared_ptr<CheckFeldwert> create(plugin2::iface::ILogger* logger, const YELIdentifier& identifier,
                                                 const std::string& erlaubteWerte, FehlerNummer fehlerNummer);
    static std::shared_ptr<CheckFeldwert> create(plugin2::iface::ILogger* logger, const YELIdentifier& identifier,
                                                 const std::string& erlaubteWerte, Rueckgabecode code);

    int process(plugin2::iface::ITransferHeader* header, YELDaten& block,
                plugin2::iface::IDefinitionProvider* definitionen, YelErgebnis& ergebnis) override;

private:
    plugin2::iface::ILogger* logger_;
    YELIdentifier identifier_;
    std::vector<std::string> erlaubteWerte_;
    int code_;
    int fehlerNummer_;
};

}  // namespace kivo::yel2
