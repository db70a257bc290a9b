#pragma once
// Looks at the XML declaration during a parse: records the encoding the
// results must decode with and refuses a declared encoding other than the
// expected one.

#include <stdexcept>
#include <string>

#include "util/xml/abstract_xml_document_handler.h"

namespace kivo::util::xml {

class WrongEncodingException : public std::runtime_error {
public:
    explicit WrongEncodingException(const std::string& message) : std::runtime_error(message) {}
};

class XmlEncodingHandler : public AbstractXmlDocumentHandler {
public:
    // An empty expected encoding means no check.
    explicit XmlEncodingHandler(const std::string& expectedEncoding);

    // Throws WrongEncodingException when the declared encoding differs.
    void XMLDecl(const XMLCh* const versionStr, const XMLCh* const encodingStr,
                 const XMLCh* const standaloneStr, const XMLCh* const actualEncodingStr) override;

    std::string getEncoding() const { return encoding_; }
    bool isEncodingDeclared() const { return encodingDeclared_; }

private:
    std::string expectedEncoding_;
    std::string encoding_ = "ISO-8859-15";
    bool encodingDeclared_ = false;
};

}  // namespace kivo::util::xml
