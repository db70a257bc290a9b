#pragma once
// Recording decorators of a check run at debug level: they pass everything on
// unchanged and note what the test-case recorder writes afterwards.

#include <map>
#include <string>
#include <vector>

#include "rules/engine/iface/daten.h"
#include "rules/engine/iface/ergebnis.h"
#include "rules/engine/identifier_impl_for_logging.h"

namespace palvexrules_21_0 {

class IMetaDataValidierung;

// Notes for every message text of an occurrence which occurrence it stood for.
class DatenWrapper : public IDaten {
public:
    DatenWrapper(IDaten& daten, IMetaDataValidierung* meta);
    std::string getWert(const IIdentifier* id) override;
    // Notes (answer -> field path text of id); the first entry of an answer stays.
    std::string getZusatzdatenWert(const IIdentifier* id) override;
    IDatenIterator* createIterator() override;
    // Values set through the wrapper are dropped (the interface's own body).

    std::map<std::string, std::string> getGelesen() const { return gelesen; }
    IMetaDataValidierung* getMeta() const { return meta; }

private:
    IDaten* daten;
    std::map<std::string, std::string> gelesen;
    IMetaDataValidierung* meta;
};

// One report as the result wrapper recorded it.
struct AufgezeichnetesErgebnis {
    std::string regel;
    std::string fehlerId;
    IdentifierImplForLogging feld;
    std::string text;
    int fehlerArt;
    bool istFehler;
};

// Keeps a copy of every report, then hands it on to the wrapped collector.
class ErgebnisWrapper : public IErgebnis {
public:
    explicit ErgebnisWrapper(IErgebnis& ergebnis);
    void addHinweis(const std::string& regel, const std::string& fehlerId, IIdentifier* feld,
                    IIdentifier* zweitesFeld, const std::string& text, int fehlerArt) override;
    void addFehler(const std::string& regel, const std::string& fehlerId, IIdentifier* feld,
                   IIdentifier* zweitesFeld, const std::string& text, int fehlerArt) override;
    int getAnzahl(int fehlerArt) override;

    const std::vector<AufgezeichnetesErgebnis>& getAufgezeichnet() const { return aufgezeichnet; }

private:
    void zeichneAuf(const std::string& regel, const std::string& fehlerId, const IIdentifier* feld,
                    const std::string& text, int fehlerArt, bool istFehler);

    IErgebnis* ergebnis;
    std::vector<AufgezeichnetesErgebnis> aufgezeichnet;
};

}  // namespace palvexrules_21_0
