#pragma once
// One payload block of a request: its header texts, the data kind and version
// of its content, and every field value keyed by occurrence. The rule engine
// checks it as IDaten, the host sees it as a block, the steps and the print
// data access read it.

#include <map>
#include <string>

#include "kivoyel2/yel_identifier.h"
#include "plugin2/iface/nutzdaten.h"
#include "rules/engine/iface/daten.h"

namespace kivo::plugin2::iface {
class ILogger;
class IPrintDatenIterator;
}  // namespace kivo::plugin2::iface

namespace kivo::yel2 {

class YELDaten : public palvexrules_21_0::IDaten, public kivo::plugin2::iface::INutzdatenblock {
public:
    using Werte = std::map<YELIdentifier, std::string>;

    // nutzdatenPfad: the path of the block's Nutzdaten element in the request.
    explicit YELDaten(const std::string& nutzdatenPfad);
    ~YELDaten() override;

    // Exact lookup; empty when absent. An id with fewer than two indices
    // throws std::invalid_argument.
    std::string getWert(const palvexrules_21_0::IIdentifier* id) override;
    // The block path followed by the id's indexed element path.
    std::string getZusatzdatenWert(const palvexrules_21_0::IIdentifier* id) override;
    // A new iterator over all values; the caller deletes it before the block.
    palvexrules_21_0::IDatenIterator* createIterator() override;
    // Stores the value, replacing one already there.
    void setWert(const palvexrules_21_0::IIdentifier* id, std::string wert) override;
    // The same iterator for the print framework; the caller deletes it.
    virtual kivo::plugin2::iface::IPrintDatenIterator* createPrintIterator();
    // Writes the block's field occurrences to the logger (not the values).
    virtual void toString(kivo::plugin2::iface::ILogger* logger);

    const std::string& getNutzdatenticket() const override;

    const std::string& getNutzdatenPfad() const;
    const std::string& getHeaderVersion() const;
    const std::string& getAnmeldungsVersion() const;
    const std::string& getAnmeldungsArt() const;
    const std::string& getEmpfaengerId() const;
    const std::string& getEmpfaenger() const;
    const std::string& getProduktName() const;
    const std::string& getProduktVersion() const;
    const std::string& getDatenLieferant() const;

    void setNutzdatenticket(const std::string& text);
    void setHeaderVersion(const std::string& text);
    void setAnmeldungsVersion(const std::string& text);
    void setAnmeldungsArt(const std::string& text);
    void setEmpfaengerId(const std::string& text);
    void setEmpfaenger(const std::string& text);
    void setProduktName(const std::string& text);
    void setProduktVersion(const std::string& text);
    void setDatenLieferant(const std::string& text);

    // True when exactly this occurrence has a value (an empty one counts).
    bool enthaelt(const palvexrules_21_0::IIdentifier& id) const;
    // Stores the value only for an absent occurrence; false keeps the old one.
    bool addWert(const palvexrules_21_0::IIdentifier& id, std::string wert);

    // Same values in the same order and the same ten texts.
    bool operator==(const YELDaten& other) const;

    // The values in key order, for the print data access.
    const Werte& getWerte() const;

private:
    std::string nutzdatenPfad;
    std::string nutzdatenticket;
    std::string headerVersion;
    std::string anmeldungsVersion;
    std::string anmeldungsArt;
    std::string empfaengerId;
    std::string empfaenger;
    std::string produktName;
    std::string produktVersion;
    std::string datenLieferant;
    Werte werte;
};

// True when some occurrence of the data has the name as its first path step.
bool hatWurzelelement(palvexrules_21_0::IDaten& daten, const std::string& name);

}  // namespace kivo::yel2
