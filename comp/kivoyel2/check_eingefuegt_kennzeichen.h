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
    enum class Befund { ERLAUBT, UNBEKANNT, EINGEFUEGT };
    // The meta model's answer for each field name asked so far. Whoever
    // outlives the steps of one request (the service) may keep it, so that
    // later requests with the same meta data ask the model no more.
    using Befunde = std::unordered_map<std::string, Befund>;

    // logger, meta data and befunde: borrowed; the logger may be null, and
    // without befunde the step keeps its own for its lifetime.
    CheckEingefuegtKennzeichen(plugin2::iface::ILogger* logger, const palvexrules_21_0::IMetaDatenartVZApp* meta,
                               Befunde* befunde = nullptr);
    static std::shared_ptr<CheckEingefuegtKennzeichen> create(plugin2::iface::ILogger* logger,
                                                              const palvexrules_21_0::IMetaDatenartVZApp* meta,
                                                              Befunde* befunde = nullptr);

    // Looks at every field, so the log names each unknown and each marked one.
    int process(plugin2::iface::ITransferHeader* header, YELDaten& block,
                plugin2::iface::IDefinitionProvider* definitionen, YelErgebnis& ergebnis) override;

private:
    // The meta model's answer for a field name, asked once per name: the
    // blocks of one request mostly hold the same fields.
    Befund befundFuer(const std::string& name);

    plugin2::iface::ILogger* logger_;
    const palvexrules_21_0::IMetaDatenartVZApp* meta_;
    Befunde eigeneBefunde_;
    Befunde& befunde_;
};

}  // namespace kivo::yel2
