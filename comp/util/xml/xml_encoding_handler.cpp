/*
 * Reacts to the XML declaration of a parse: notes that an encoding was declared and, if one is
 * expected, records the declared name and throws when it differs by more than case or surrounding
 * white space.
 */
#include "util/xml/xml_encoding_handler.h"

#include "util/string_utils.h"
#include "util/xml/x_str.h"

namespace kivo::util::xml {

namespace {

std::string comparable(const std::string& name) {
    return trim(toLower(name), WHITESPACE);
}

}  // namespace

XmlEncodingHandler::XmlEncodingHandler(const std::string& expectedEncoding)
    : expectedEncoding_(expectedEncoding) {}

void XmlEncodingHandler::XMLDecl(const XMLCh* const, const XMLCh* const encodingStr,
                                 const XMLCh* const, const XMLCh* const) {
    if (encodingStr == nullptr || *encodingStr == 0) {
        return;
    }
    encodingDeclared_ = true;
    // Without an expectation encoding_ keeps its default, even when the text declares UTF-8.
    if (expectedEncoding_.empty()) {
        return;
    }
    encoding_ = transcodeToString(encodingStr, false);
    // Names are compared, not encodings: "ISO8859-15" does not pass for "ISO-8859-15".
    if (comparable(encoding_) != comparable(expectedEncoding_)) {
        throw WrongEncodingException("Falsches Encoding der XML-Daten: \"" + encoding_ +
                                     "\". Erwartetes Encoding ist \"" + expectedEncoding_ + "\"");
    }
}

}  // namespace kivo::util::xml
