/*
 * Supplies the parser and the transcoder to the reads of one thread. desThreads returns the
 * thread's own instance, so the busy flag needs no lock. Parser lends out the thread's parser for
 * as long as the Parser object lives and falls back to one of its own during a nested read.
 */
#include "rules/engine/reader/leser_vorrat.h"

#include <stdexcept>

#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/xml/xml_plattform.h"

namespace palvexrules_21_0 {

namespace {

const XMLSize_t TRANSCODER_BLOCKGROESSE = 4096;

// A SAX2 parser with the reader's features. Only the caller's buffer is read:
// no external DTD, no schema named by a location hint (nothing is validated).
std::unique_ptr<xercesc::SAX2XMLReader> neuerParser(xercesc::MemoryManager& speicher) {
    std::unique_ptr<xercesc::SAX2XMLReader> parser(xercesc::XMLReaderFactory::createXMLReader(&speicher, nullptr));
    parser->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
    // The handler depends on this: it reads local names and recognises xsi attributes by their
    // namespace URI.
    parser->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
    parser->setFeature(xercesc::XMLUni::fgXercesLoadExternalDTD, false);
    parser->setFeature(xercesc::XMLUni::fgXercesLoadSchema, false);
    return parser;
}

}  // namespace

LeserVorrat& LeserVorrat::desThreads() {
    thread_local LeserVorrat vorrat;
    return vorrat;
}

LeserVorrat::LeserVorrat() {
    kivo::util::xml::initialisierePlattform("de_DE.ISO-8859-15");
}

LeserVorrat::~LeserVorrat() {
    // Members are destroyed only after this body, which would be after the platform is released;
    // parser and transcoder therefore go first by hand.
    parser.reset();
    iso885915.reset();
    kivo::util::xml::beendePlattform();
}

xercesc::XMLTranscoder& LeserVorrat::transcoder() {
    if (iso885915) {
        return *iso885915;
    }
    xercesc::XMLTransService::Codes ergebnis = xercesc::XMLTransService::Ok;
    try {
        iso885915.reset(xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
            "ISO-8859-15", ergebnis, TRANSCODER_BLOCKGROESSE, xercesc::XMLPlatformUtils::fgMemoryManager));
    } catch (const xercesc::OutOfMemoryException&) {
        throw std::runtime_error("TranscoderContainer::getTranscoder - out of memory");
    }
    if (ergebnis != xercesc::XMLTransService::Ok || !iso885915) {
        iso885915.reset();
        throw std::runtime_error("StrX Internal Error: Could not create ISO-8859-15-std::string transcoder.");
    }
    return *iso885915;
}

LeserVorrat::Parser::Parser(LeserVorrat& vorrat) {
    if (vorrat.parserBelegt) {
        // belegt stays null on this path, so the destructor of a nested read leaves the flag of
        // the outer read set.
        eigener = neuerParser(vorrat.speicher);
        parser = eigener.get();
        return;
    }
    if (!vorrat.parser) {
        vorrat.parser = neuerParser(vorrat.speicher);
    }
    // Set only once the parser exists: if making it throws, the flag stays false and the next read
    // can try again.
    vorrat.parserBelegt = true;
    belegt = &vorrat.parserBelegt;
    parser = vorrat.parser.get();
}

LeserVorrat::Parser::~Parser() {
    if (belegt != nullptr) {
        *belegt = false;
    }
}

}  // namespace palvexrules_21_0
