#pragma once
// The SAX handler of the payload reader: builds one field per leaf element,
// reads data kind and version from the root, collects Zusatzdaten blocks and
// notes structural findings.

#include <list>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/TransService.hpp>

#include "rules/engine/reader/einlesefehler.h"
#include "rules/engine/reader/nxml_reader.h"

namespace palvexrules_21_0 {

class NXMLNutzdatenHandler : public xercesc::DefaultHandler {
public:
    // Throws std::runtime_error when the ISO-8859-15 transcoder cannot be created.
    NXMLNutzdatenHandler(NXMLReaderKontext& kontext, const std::vector<std::string>& datenartenMitVordrucken,
                         ILogger* logger, std::vector<Einlesefehler>* fehler);
    ~NXMLNutzdatenHandler() override;

    void startElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname,
                      const xercesc::Attributes& attrs) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname) override;
    void characters(const XMLCh* const chars, const XMLSize_t length) override;

    void warning(const xercesc::SAXParseException& exc) override;
    void error(const xercesc::SAXParseException& exc) override;
    void fatalError(const xercesc::SAXParseException& exc) override;

    // ISO-8859-15 text of a library string; null or empty gives "".
    std::string transcode(const XMLCh* text) const;
    std::string transcode(const XMLCh* text, XMLSize_t laenge) const;

private:
    std::string pfadText() const;
    void pruefeWurzel(const std::string& lokalerName, const xercesc::Attributes& attrs);
    void fuegeFeldHinzu(const std::string& wert);

    bool inZusatzdaten = false;
    bool ersteElement = true;
    bool elementOffen = false;
    std::list<std::string> pfad;
    std::map<std::string, std::set<std::string>> kindElemente;
    std::map<std::string, int> zaehler;
    std::string zusatzdatenName;
    IDaten* daten;
    std::map<std::string, std::string>* zusatzdaten;
    ISteuerungsInformation* steuerungsInformation;
    std::string zeichen;
    ILogger* logger;
    std::vector<Einlesefehler>* fehler;
    std::vector<std::string> datenartenMitVordrucken;
    std::unique_ptr<xercesc::XMLTranscoder> transcoder;
};

}  // namespace palvexrules_21_0
