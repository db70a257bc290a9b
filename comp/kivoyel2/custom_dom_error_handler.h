#pragma once
// Stops a DOM parse at the first problem the parser reports and keeps its
// message as ISO-8859-15 text.

#include <string>

#include <xercesc/dom/DOMErrorHandler.hpp>

namespace kivo::yel2 {

class CustomDOMErrorHandler : public xercesc::DOMErrorHandler {
public:
    // Stores the message (replacing an earlier one) and answers false, which ends the parse.
    bool handleError(const xercesc::DOMError& fehler) override;

    bool hatFehler() const { return fehler_; }
    const std::string& getMeldung() const { return meldung_; }

private:
    bool fehler_ = false;
    std::string meldung_;
};

}  // namespace kivo::yel2
