#pragma once
// The SAX handler of the payload reader: builds one field per leaf element,
// reads data kind and version from the root, collects Zusatzdaten blocks and
// notes structural findings.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/TransService.hpp>

#include "rules/engine/reader/einlesefehler.h"
#include "rules/engine/reader/nxml_reader.h"

namespace palvexrules_21_0 {

class NXMLNutzdatenHandler : public xercesc::DefaultHandler {
public:
    // Elements nested deeper than this end the parse as a fatal error: no
    // payload comes near it, and the parser's own cost per element grows with
    // the depth.
    static const std::size_t MAX_TIEFE = 1000;

    // Throws std::runtime_error when the ISO-8859-15 transcoder cannot be created.
    NXMLNutzdatenHandler(NXMLReaderKontext& kontext, const std::vector<std::string>& datenartenMitVordrucken,
                         ILogger* logger, std::vector<Einlesefehler>* fehler);
    ~NXMLNutzdatenHandler() override;

    void setDocumentLocator(const xercesc::Locator* const locator) override;
    void startElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname,
                      const xercesc::Attributes& attrs) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname) override;
    void characters(const XMLCh* const chars, const XMLSize_t length) override;
    // A payload brings no document type: its declarations could expand a few
    // bytes into any amount of text. Ends the parse as a fatal error.
    void startDTD(const XMLCh* const name, const XMLCh* const publicId, const XMLCh* const systemId) override;

    void warning(const xercesc::SAXParseException& exc) override;
    void error(const xercesc::SAXParseException& exc) override;
    void fatalError(const xercesc::SAXParseException& exc) override;

    // ISO-8859-15 text of a library string; null or empty gives "".
    std::string transcode(const XMLCh* text) const;
    std::string transcode(const XMLCh* text, XMLSize_t laenge) const;

private:
    // How many children of one name an open level has had so far.
    struct KindZaehler {
        std::string name;
        int anzahl;
    };
    // One open element that counts as a path level. The counters of its
    // children belong to this instance and end with it, so the next instance
    // of the same path counts its children from 1 again.
    struct Ebene {
        std::string::size_type pfadLaengeDavor;  // length of the path text without this level
        std::size_t ersterKindZaehler;           // where its counters begin in kindZaehler
        // For a level with many different child names: counter position by
        // name, so that finding a counter never walks a long list.
        std::unique_ptr<std::map<std::string, std::size_t, std::less<>>> zaehlerNachName;
    };

    // Appends the ISO-8859-15 text of a library string to ziel; the text ends
    // at its first zero byte.
    void haengeAn(std::string& ziel, const XMLCh* text, XMLSize_t laenge) const;
    void pruefeWurzel(const std::string& lokalerName, const xercesc::Attributes& attrs);
    void meldeZusaetzlicheAttribute(const std::string& lokalerName);
    void betrittEbene(const XMLCh* qualifizierterName);
    // The counter of the child name in the innermost open level; a new one
    // starts at 0.
    int& kindZaehlerFuer(std::string_view name);
    void verlaesstEbene();
    void fuegeFeldHinzu();
    [[noreturn]] void brichAb(const std::string& meldung);

    bool inZusatzdaten = false;
    bool ersteElement = true;
    bool elementOffen = false;
    // The open path levels; the first entry stands for the document itself,
    // whose counters of top-level elements never end.
    std::vector<Ebene> ebenen;
    // The child counters of all open levels, each level's after its parent's:
    // the innermost level's counters are the last ones and end with it. The
    // first belegteKindZaehler entries are in use; the ones after them keep
    // their text buffers for the next levels.
    std::vector<KindZaehler> kindZaehler;
    std::size_t belegteKindZaehler = 0;
    // "/" followed by the names of the open path levels joined by "/", and
    // one occurrence index per level: the name and indices of a leaf.
    std::string pfadText;
    std::vector<int> indices;
    std::size_t offeneElemente = 0;
    std::string zusatzdatenName;
    IDaten* daten;
    std::map<std::string, std::string>* zusatzdaten;
    ISteuerungsInformation* steuerungsInformation;
    std::string zeichen;
    ILogger* logger;
    std::vector<Einlesefehler>* fehler;
    std::vector<std::string> datenartenMitVordrucken;
    xercesc::XMLTranscoder* transcoder;  // the thread's, see LeserVorrat
    const xercesc::Locator* locator = nullptr;
};

}  // namespace palvexrules_21_0
