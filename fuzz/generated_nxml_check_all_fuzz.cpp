// The whole engine path on arbitrary bytes: the payload reader, then the full
// check of the 2014 validator over what it read. Whatever the input, the path
// stores values, reports findings or throws one of its documented
// exceptions; it never crashes, leaks or takes longer than its input warrants.

#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "plugins/vat_advance_return/generated/zr_validator_kivo_ustva_2014.h"
#include "rules/engine/daten_impl.h"
#include "rules/engine/ergebnis_facade.h"
#include "rules/engine/logger_impl.h"
#include "rules/engine/reader/nxml_reader.h"
#include "rules/engine/reader/steuerungs_information.h"
#include "rules/engine/validierungs_modus.h"
#include "util/clock.h"

namespace {

using namespace palvexrules_21_0;

// One validator for the whole run, as the plug-in keeps one.
kivo_ustva_2014::ZRValidator_kivo_ustva_2014& validator() {
    static kivo_ustva_2014::ZRValidator_kivo_ustva_2014 instanz;
    return instanz;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t groesse) {
    static const kivo::util::ScopedClock festerTag(kivo::util::FixedClock(2014, 3, 5));
    const std::string text(reinterpret_cast<const char*>(bytes), groesse);
    DatenImpl daten;
    SteuerungsInformation steuerung;
    std::map<std::string, std::string> zusatzdaten;
    NXMLReaderKontext kontext{&steuerung, &daten, &zusatzdaten};
    LoggerImpl logger;
    std::vector<Einlesefehler> fehler;
    try {
        NXMLReader().read(text, kontext, {}, &logger, fehler);
    } catch (const std::runtime_error&) {
        // An empty payload or a document that cannot be parsed: nothing to check.
        return 0;
    }
    ErgebnisFacade ergebnis;
    try {
        validator().checkAll(daten, {}, ergebnis, ValidierungsModus(), logger);
    } catch (const std::runtime_error&) {
        // A field the form does not know, or a value a rule cannot evaluate
        // beyond what the run reports itself.
    }
    return 0;
}
