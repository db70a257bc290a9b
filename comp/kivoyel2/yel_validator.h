#pragma once
// The block step that runs the form's generated validator over one payload
// block: the formal check of every field and the plausibility rules, with the
// block as data and the call's result collector as result.

#include <memory>
#include <set>
#include <string>

#include "kivoyel2/processing_step.h"
#include "kivoyel2/yel_applikationsbedingung.h"

namespace palvexrules_21_0 {
class IIdentifier;
class IMetaDatenartVZApp;
class IZRValidator;
}  // namespace palvexrules_21_0

namespace kivo::plugin2::iface {
class ILogger;
}

namespace kivo::yel2 {

class YelValidator : public INutzdatenProcessingStep {
public:
    // logger: borrowed, may be null; validator: the library-wide one, borrowed.
    YelValidator(plugin2::iface::ILogger* logger, palvexrules_21_0::IZRValidator* validator);
    static std::shared_ptr<YelValidator> create(plugin2::iface::ILogger* logger,
                                                palvexrules_21_0::IZRValidator* validator);

    void addApplikationsbedingung(const std::string& name, std::shared_ptr<YelApplikationsbedingung> bedingung);

    // 0 when the collector holds no error, 610001002 when it holds any (also
    // from earlier blocks), 610301106 for a field the form does not know,
    // 610001032 when the validator failed or no definition data were given.
    int process(plugin2::iface::ITransferHeader* header, YELDaten& block,
                plugin2::iface::IDefinitionProvider* definitionen, YelErgebnis& ergebnis) override;

private:
    plugin2::iface::ILogger* logger;
    Applikationsbedingungen applikationsbedingungen;
    palvexrules_21_0::IZRValidator* validator;
};

// The block's occurrences whose field is a first-page field; the pointers are
// borrowed from the block. Fields the meta data do not know are left out.
std::set<const palvexrules_21_0::IIdentifier*> ermittleErsteSeiteFelder(YELDaten& block,
                                                                       const palvexrules_21_0::IMetaDatenartVZApp& meta);

}  // namespace kivo::yel2
