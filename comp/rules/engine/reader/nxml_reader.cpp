#include "rules/engine/reader/nxml_reader.h"

#include <memory>
#include <new>
#include <stdexcept>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "rules/engine/exceptions.h"
#include "rules/engine/iface/daten.h"
#include "rules/engine/iface/logger.h"
#include "rules/engine/reader/externe_entitaeten_sperre.h"
#include "rules/engine/reader/leser_vorrat.h"
#include "rules/engine/reader/nxml_nutzdaten_handler.h"
#include "rules/engine/reader/steuerungs_information.h"
#include "rules/engine/run/feld_pfad_text.h"
#include "util/xml/xml_plattform.h"

namespace palvexrules_21_0 {

namespace {

const char* const AUSNAHME_HINWEIS = "Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ";

// Installs the handlers of one read and takes them off the parser again
// whichever way the read ends, so that the parser never points at them
// after they are gone.
class HandlerAnmeldung {
public:
    HandlerAnmeldung(xercesc::SAX2XMLReader& parser, NXMLNutzdatenHandler& handler, ExterneEntitaetenSperre& sperre)
        : parser_(parser) {
        parser_.setContentHandler(&handler);
        parser_.setErrorHandler(&handler);
        // Only to refuse a document type declaration (see the handler).
        parser_.setLexicalHandler(&handler);
        parser_.setEntityResolver(&sperre);
    }
    ~HandlerAnmeldung() {
        parser_.setContentHandler(nullptr);
        parser_.setErrorHandler(nullptr);
        parser_.setLexicalHandler(nullptr);
        parser_.setEntityResolver(nullptr);
    }
    HandlerAnmeldung(const HandlerAnmeldung&) = delete;
    HandlerAnmeldung& operator=(const HandlerAnmeldung&) = delete;

private:
    xercesc::SAX2XMLReader& parser_;
};

}  // namespace

NXMLReader::NXMLReader() {
    kivo::util::xml::initialisierePlattform("de_DE.ISO-8859-15");
}

NXMLReader::~NXMLReader() {
    kivo::util::xml::beendePlattform();
}

void NXMLReader::read(const std::string& nutzdaten, NXMLReaderKontext& kontext,
                      const std::vector<std::string>& datenartenMitVordrucken, ILogger* logger,
                      std::vector<Einlesefehler>& fehler) {
    if (nutzdaten.empty()) {
        throw std::runtime_error("Die \xFC" "bergebenen Nutzdaten d\xFCrfen nicht leer sein");
    }
    const LeserVorrat::Parser parser(LeserVorrat::desThreads());
    ExterneEntitaetenSperre sperre;
    // Asked first: the line copies the whole payload.
    if (logger->isDebugEnabled()) {
        logger->debug("Nutzdaten: " + nutzdaten);
    }

    NXMLNutzdatenHandler handler(kontext, datenartenMitVordrucken, logger, &fehler);
    HandlerAnmeldung anmeldung(*parser, handler, sperre);

    XMLCh* quellenId = xercesc::XMLString::transcode(quellenName.c_str());
    std::unique_ptr<xercesc::MemBufInputSource> quelle(new xercesc::MemBufInputSource(
        reinterpret_cast<const XMLByte*>(nutzdaten.data()), nutzdaten.size(), quellenId, false));
    xercesc::XMLString::release(&quellenId);
    // The payload outlives the parse, so the stream reads it in place instead
    // of taking a copy as large as the payload.
    quelle->setCopyBufToStream(false);

    bool fehlgeschlagen = false;
    std::string meldung;
    try {
        parser->parse(*quelle);
    } catch (const xercesc::XMLException& e) {
        fehlgeschlagen = true;
        meldung = handler.transcode(e.getMessage());
    } catch (const xercesc::SAXException& e) {
        fehlgeschlagen = true;
        meldung = handler.transcode(e.getMessage());
    } catch (const xercesc::OutOfMemoryException&) {
        // Exhausted memory says nothing about the payload.
        throw std::bad_alloc();
    } catch (const std::bad_alloc&) {
        throw;
    } catch (...) {
        fehlgeschlagen = true;
        meldung = "Unexpected Exception\n";
    }

    if (!fehlgeschlagen && logger->isDebugEnabled()) {
        schreibeDebugAusgabe(kontext, logger);
    }
    if (fehlgeschlagen) {
        throw XMLException("", "", "", "Fehler beim Parsen des N-XMLs: " + meldung);
    }
}

void NXMLReader::schreibeDebugAusgabe(NXMLReaderKontext& kontext, ILogger* logger) const {
    const std::string datenart = kontext.steuerungsInformation->getDatenart();
    const std::string version = kontext.steuerungsInformation->getVersion();
    const std::string kopf = "Ergebnis des N-XML-Readers (" + datenart + "_" + version + "): ";
    std::string zeile;
    try {
        std::string text = "<Testfall aktiv=\"ja\" nr=\"0\" beschreibung=\"" +
                           xmlEscape("Datenartversion laut N-XML-Reader: " + datenart + "-" + version) +
                           "\" methodName=\"checkAll\"><Daten>";
        std::unique_ptr<IDatenIterator> iterator(kontext.daten->createIterator());
        for (; iterator->isGueltig(); iterator->weiter()) {
            const IIdentifier& feld = iterator->getIdentifier();
            text += "<Feld name=\"" + xmlEscape(testfallFeldText(feld)) + "\" wert=\"" +
                    xmlEscape(kontext.daten->getWert(&feld)) + "\"/>";
        }
        text += "</Daten><Ergebnis></Ergebnis></Testfall>";
        zeile = kopf + text;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        zeile = kopf + AUSNAHME_HINWEIS + e.what();
    }
    logger->debug(zeile);
}

}  // namespace palvexrules_21_0
