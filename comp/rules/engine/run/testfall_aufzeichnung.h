#pragma once
// Writes one check run as an XML test case ("Testfall") to the log at debug
// level when the recorder is destroyed: the call, the relevant fields, the
// application conditions, the display information, the mode, every value the
// run saw and every finding it reported. A developer turns such a line into a
// regression test of the rules. Every attribute value is escaped, so the
// record can always be read back.

#include <set>
#include <sstream>
#include <string>

#include "rules/engine/run/zr_validator.h"

namespace palvexrules_21_0 {

class DatenWrapper;
class ErgebnisWrapper;
class IIdentifier;
class ILogger;
class IMetaDataValidierung;
class ValidierungsModus;

class TestfallAufzeichnung {
public:
    // All arguments are borrowed and must outlive the recorder.
    TestfallAufzeichnung(DatenWrapper* datenWrapper, ErgebnisWrapper* ergebnisWrapper,
                         const std::set<const IIdentifier*>* relevanteFelder,
                         const Applikationsbedingungen* applikationsbedingungen, const ValidierungsModus* modus,
                         ILogger* logger, IMetaDataValidierung* meta, bool checkAll);
    // Writes the test case; also while an exception leaves the run.
    ~TestfallAufzeichnung();
    TestfallAufzeichnung(const TestfallAufzeichnung&) = delete;
    TestfallAufzeichnung& operator=(const TestfallAufzeichnung&) = delete;

    // "Validierungsergebnis (" application "_" data kind "_" year-or-version " " version "): ".
    static std::string testfallKopf(const IMetaDataValidierung& meta);
    std::string testfallText() const;

private:
    // Never throws: a failure writes the header with the exception notice instead.
    void schreibeTestfall() noexcept;
    void modusElement(std::ostringstream& text) const;
    void darstellungsInfoElement(std::ostringstream& text) const;
    std::string ersetzeFeldMarken(const std::string& text) const;

    ErgebnisWrapper* ergebnisWrapper;
    DatenWrapper* datenWrapper;
    const std::set<const IIdentifier*>* relevanteFelder;
    const Applikationsbedingungen* applikationsbedingungen;
    const ValidierungsModus* modus;
    ILogger* logger;
    IMetaDataValidierung* meta;
    bool checkAll;
};

}  // namespace palvexrules_21_0
