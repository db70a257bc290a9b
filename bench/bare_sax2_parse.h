#pragma once
// The yardstick of every benchmark: a plain SAX2 parse of the same bytes. One
// parser is made once and reused, with namespaces on and validation off as the
// system's readers parse, and a handler that does nothing. It holds its own
// reference on the parser platform for as long as it lives.

#include <memory>
#include <string>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

namespace kivo::bench {

class BareSax2Parse {
public:
    // encoding: the encoding to assume instead of the declaration's, as the
    // path reader does for whole submissions; null reads the declaration.
    explicit BareSax2Parse(const char* encoding = nullptr) {
        xercesc::XMLPlatformUtils::Initialize("de_DE.ISO-8859-15");
        if (encoding != nullptr) kodierung = xercesc::XMLString::transcode(encoding);
        parser.reset(xercesc::XMLReaderFactory::createXMLReader());
        parser->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
        parser->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
        parser->setFeature(xercesc::XMLUni::fgXercesLoadSchema, false);
        parser->setContentHandler(&handler);
        parser->setErrorHandler(&handler);
    }
    ~BareSax2Parse() {
        parser.reset();
        if (kodierung != nullptr) xercesc::XMLString::release(&kodierung);
        xercesc::XMLPlatformUtils::Terminate();
    }
    BareSax2Parse(const BareSax2Parse&) = delete;
    BareSax2Parse& operator=(const BareSax2Parse&) = delete;

    void parse(const std::string& text) {
        xercesc::MemBufInputSource quelle(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "", false);
        if (kodierung != nullptr) quelle.setEncoding(kodierung);
        parser->parse(quelle);
    }

private:
    xercesc::DefaultHandler handler;
    XMLCh* kodierung = nullptr;
    std::unique_ptr<xercesc::SAX2XMLReader> parser;
};

}  // namespace kivo::bench
