/*
 * Gives Xerces document handlers an empty body for each callback, so that a subclass defines just
 * the events it wants. The parser calls them while it scans, once the handler is installed on a
 * reader; an event without an override is dropped and parsing goes on.
 */
#pragma once
// A parser document handler whose operations all do nothing; subclasses
// override what they need.

#include <xercesc/framework/XMLDocumentHandler.hpp>

namespace kivo::util::xml {

// Subclasses should mark their operations override too: with a differing signature one would
// otherwise become a new function, and the empty one here would still be called.
class AbstractXmlDocumentHandler : public xercesc::XMLDocumentHandler {
public:
    ~AbstractXmlDocumentHandler() override = default;

    void docCharacters(const XMLCh* const, const XMLSize_t, const bool) override {}
    void docComment(const XMLCh* const) override {}
    void docPI(const XMLCh* const, const XMLCh* const) override {}
    void endDocument() override {}
    void endElement(const xercesc::XMLElementDecl&, const unsigned int, const bool,
                    const XMLCh* const) override {}
    void endEntityReference(const xercesc::XMLEntityDecl&) override {}
    void ignorableWhitespace(const XMLCh* const, const XMLSize_t, const bool) override {}
    void resetDocument() override {}
    void startDocument() override {}
    void startElement(const xercesc::XMLElementDecl&, const unsigned int, const XMLCh* const,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>&, const XMLSize_t, const bool,
                      const bool) override {}
    void startEntityReference(const xercesc::XMLEntityDecl&) override {}
    void XMLDecl(const XMLCh* const, const XMLCh* const, const XMLCh* const,
                 const XMLCh* const) override {}
};

}  // namespace kivo::util::xml
