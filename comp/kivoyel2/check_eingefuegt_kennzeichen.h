#pragma once
// A block may hold only fields the form knows, and none that the form marks
// as inserted by the processing ("J" or "P").

#include <memory>
#include <string>
#include <unordered_map>

#include "kivoyel2/processing_step.h"

namespace palvexrules_21_0 {
class IMetaDatenartVZApp;
}

namespace kivo::yel2 {

class CheckEingefuegtKennzeichen : public INutzdatenProcessingStep {
public:
    // logger and meta data: borrowed; the logger may be null.
    CheckEingefuegtKennzeichen(plugin2::iface::ILogger* logger, const palvexrules_21_0::IMetaDatenartVZApp* meta);
    static std::shared_ptr<CheckEingefuegtKennzeichen> create(plugin2::iface::ILogger* logger,
                                                              const palvexrules_21_0::IMetaDatenartVZApp* meta);

    // Looks at every field, so the log names each unknown and each marked one.
    int process(plugin2::iface::ITransferHeader* header, YELDaten& block,
                plugin2::iface::IDefinitionProvider* definitionen, YelErgebnis& ergebnis) override;

private:
    enum class Befund { ERLAUBT, UNBEKANNT, EINGEFUEGT };
    // The meta model's answer for a field name, asked once per name for the
    // step's lifetime: the blocks of the requests mostly hold the same
    // fields, and the meta data do not change.
    Befund befundFuer(const std::string& name);

    plugin2::iface::ILogger* logger_;
    const palvexrules_21_0::IMetaDatenartVZApp* meta_;
    std::unordered_map<std::string, Befund> befunde_;
};

}  // namespace kivo::yel2
