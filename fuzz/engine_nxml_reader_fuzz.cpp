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
#include "rules/engine/iface/logger.h"
#include "rules/engine/reader/nxml_reader.h"
#include "rules/engine/reader/steuerungs_information.h"

namespace {

using namespace palvexrules_21_0;

// Debug on, so that the dump of the fields read is built as well.
class StillerLogger : public ILogger {
public:
    void debug(const std::string&) override {}
    void info(const std::string&) override {}
    void trace(const std::string&) override {}
    void warn(const std::string&) override {}
    void error(const std::string&) override {}
    void fatal(const std::string&) override {}
    bool isDebugEnabled() override { return true; }
    bool isInfoEnabled() override { return true; }
    bool isTraceEnabled() override { return false; }
    bool isWarnEnabled() override { return true; }
    bool isErrorEnabled() override { return true; }
    bool isFatalEnabled() override { return true; }
};

class Steuerung : public ISteuerungsInformation {
public:
    std::string getDatenart() const override { return datenart; }
    std::string getVersion() const override { return version; }
    void setDatenart(const std::string& wert) override { datenart = wert; }
    void setVersion(const std::string& wert) override { version = wert; }

private:
    std::string datenart;
    std::string version;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t groesse) {
    static NXMLReader reader;
    const std::string text(reinterpret_cast<const char*>(bytes), groesse);
    DatenImpl daten;
    Steuerung steuerung;
    std::map<std::string, std::string> zusatzdaten;
    NXMLReaderKontext kontext{&steuerung, &daten, &zusatzdaten};
    StillerLogger logger;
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
