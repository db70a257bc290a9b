#include "kivoyel2/custom_dom_error_handler.h"

#include <xercesc/dom/DOMError.hpp>

#include "util/xml/x_str.h"

namespace kivo::yel2 {

bool CustomDOMErrorHandler::handleError(const xercesc::DOMError& fehler) {
    fehler_ = true;
    // A message may quote a character of the input that ISO-8859-15 lacks;
    // the lossy form keeps the message readable instead of failing on it.
    meldung_ = util::xml::transcodeToString(fehler.getMessage(), true);
    return false;
}

}  // namespace kivo::yel2
