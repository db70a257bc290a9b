#pragma once
// The engine's own result collector: keeps every report as a record in
// arrival order.

#include <string>
#include <vector>

#include "rules/engine/iface/ergebnis.h"
#include "rules/engine/iface/identifier.h"

namespace palvexrules_21_0 {

// One kept report.
class ErgebnisEintrag {
public:
    static const int MELDUNGSART_FEHLER = 0;
    static const int MELDUNGSART_HINWEIS = 1;

    ErgebnisEintrag(const std::string& fehlerId, int meldungsart, const std::string& regel, const std::string& text,
                    const IdentifierImpl& feld, const IdentifierImpl& zweitesFeld, int fehlerArt);

    IdentifierImpl getFeld() const { return feld; }
    IdentifierImpl getZweitesFeld() const { return zweitesFeld; }
    const std::string& getText() const { return text; }
    const std::string& getRegel() const { return regel; }
    std::string getFehlerId() const { return fehlerId; }
    int getMeldungsart() const { return meldungsart; }
    int getFehlerArt() const { return fehlerArt; }
    bool istWertFehler() const { return fehlerArt != 0; }

private:
    std::string fehlerId;
    int meldungsart;
    std::string regel;
    std::string text;
    IdentifierImpl feld;
    IdentifierImpl zweitesFeld;
    int fehlerArt;
};

class ErgebnisFacade : public IErgebnis {
public:
    ErgebnisFacade() = default;
    // Both identifiers are copied and deleted during the call.
    void addHinweis(const std::string& regel, const std::string& fehlerId, IIdentifier* feld,
                    IIdentifier* zweitesFeld, const std::string& text, int fehlerArt) override;
    void addFehler(const std::string& regel, const std::string& fehlerId, IIdentifier* feld,
                   IIdentifier* zweitesFeld, const std::string& text, int fehlerArt) override;
    int getAnzahl(int fehlerArt) override;
    // Hints and errors of that category alike; the text takes no part.
    virtual int getAnzahl(const std::string& text, int fehlerArt);

    std::vector<ErgebnisEintrag> getErgebnisse() const { return eintraege; }

private:
    void fuegeEin(int meldungsart, const std::string& regel, const std::string& fehlerId, IIdentifier* feld,
                  IIdentifier* zweitesFeld, const std::string& text, int fehlerArt);

    std::vector<ErgebnisEintrag> eintraege;
};

}  // namespace palvexrules_21_0
