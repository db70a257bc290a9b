// Feeds arbitrary bytes to the N-XML payload reader. Whatever the input, the
// reader stores values, reports findings or throws one of its documented
// exceptions; it never crashes.

#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/engine/daten_impl.h"
#include "rules/engine/logger_impl.h"
#include "rules/engine/reader/nxml_reader.h"
#include "rules/engine/reader/steuerungs_information.h"

namespace {

using namespace palvexrules_21_0;

// Debug on, so that the dump of the fields read is built as well.
class DebugLogger : public LoggerImpl {
public:
    bool isDebugEnabled() override { return true; }
    bool isInfoEnabled() override { return true; }
    bool isWarnEnabled() override { return true; }
    bool isErrorEnabled() override { return true; }
    bool isFatalEnabled() override { return true; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t groesse) {
    static NXMLReader reader;
    const std::string text(reinterpret_cast<const char*>(bytes), groesse);
    DatenImpl daten;
    SteuerungsInformation steuerung;
    std::map<std::string, std::string> zusatzdaten;
    NXMLReaderKontext kontext{&steuerung, &daten, &zusatzdaten};
    DebugLogger logger;
    std::vector<Einlesefehler> fehler;
    const std::vector<std::string> datenarten = groesse % 2 == 0 ? std::vector<std::string>{}
                                                                 : std::vector<std::string>{"Anmeldungssteuern"};
    try {
        reader.read(text, kontext, datenarten, &logger, fehler);
    } catch (const std::runtime_error&) {
        // An empty payload or a document that cannot be parsed.
    }
    return 0;
}
