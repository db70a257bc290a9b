#pragma once
// Reads the XML content of one payload block (the document below Nutzdaten)
// into field values: every leaf element becomes one value of the caller's
// field data, keyed by its element path and one occurrence index per level.

#include <map>
#include <string>
#include <vector>

#include "rules/engine/reader/einlesefehler.h"

namespace palvexrules_21_0 {

class IDaten;
class ILogger;
class ISteuerungsInformation;

// What read fills; all three pointers are borrowed and must be valid.
struct NXMLReaderKontext {
    ISteuerungsInformation* steuerungsInformation;
    IDaten* daten;
    std::map<std::string, std::string>* zusatzdaten;
};

class IXMLReader {
public:
    virtual ~IXMLReader() = default;
    virtual void read(const std::string& nutzdaten, NXMLReaderKontext& kontext,
                      const std::vector<std::string>& datenartenMitVordrucken, ILogger* logger,
                      std::vector<Einlesefehler>& fehler) = 0;
};

class NXMLReader : public IXMLReader {
public:
    // Initialises the XML library's platform; the destructor terminates it again.
    NXMLReader();
    ~NXMLReader() override;
    NXMLReader(const NXMLReader&) = delete;
    NXMLReader& operator=(const NXMLReader&) = delete;

    // An empty payload throws std::runtime_error; a document that cannot be
    // parsed throws XMLException after the values before the fault were stored.
    void read(const std::string& nutzdaten, NXMLReaderKontext& kontext,
              const std::vector<std::string>& datenartenMitVordrucken, ILogger* logger,
              std::vector<Einlesefehler>& fehler) override;

private:
    void schreibeDebugAusgabe(NXMLReaderKontext& kontext, ILogger* logger) const;

    // Identifier of the in-memory input source; empty.
    std::string quellenName;
};

}  // namespace palvexrules_21_0
