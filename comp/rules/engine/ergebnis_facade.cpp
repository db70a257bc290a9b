#include "rules/engine/ergebnis_facade.h"

#include <memory>

namespace palvexrules_21_0 {

ErgebnisEintrag::ErgebnisEintrag(const std::string& fehlerId_, int meldungsart_, const std::string& regel_,
                                 const std::string& text_, const IdentifierImpl& feld_,
                                 const IdentifierImpl& zweitesFeld_, int fehlerArt_)
    : fehlerId(fehlerId_),
      meldungsart(meldungsart_),
      regel(regel_),
      text(text_),
      feld(feld_),
      zweitesFeld(zweitesFeld_),
      fehlerArt(fehlerArt_) {}

void ErgebnisFacade::addHinweis(const std::string& regel, const std::string& fehlerId, IIdentifier* feld,
                                IIdentifier* zweitesFeld, const std::string& text, int fehlerArt) {
    fuegeEin(ErgebnisEintrag::MELDUNGSART_HINWEIS, regel, fehlerId, feld, zweitesFeld, text, fehlerArt);
}

void ErgebnisFacade::addFehler(const std::string& regel, const std::string& fehlerId, IIdentifier* feld,
                               IIdentifier* zweitesFeld, const std::string& text, int fehlerArt) {
    fuegeEin(ErgebnisEintrag::MELDUNGSART_FEHLER, regel, fehlerId, feld, zweitesFeld, text, fehlerArt);
}

int ErgebnisFacade::getAnzahl(int fehlerArt) { return getAnzahl(std::string(), fehlerArt); }

int ErgebnisFacade::getAnzahl(const std::string& /*text*/, int fehlerArt) {
    int anzahl = 0;
    for (const ErgebnisEintrag& eintrag : eintraege) {
        if (eintrag.getFehlerArt() == fehlerArt) {
            ++anzahl;
        }
    }
    return anzahl;
}

void ErgebnisFacade::fuegeEin(int meldungsart, const std::string& regel, const std::string& fehlerId,
                              IIdentifier* feld, IIdentifier* zweitesFeld, const std::string& text, int fehlerArt) {
    // The collector owns both identifiers from here on and keeps copies only.
    const std::unique_ptr<IIdentifier> erstes(feld);
    const std::unique_ptr<IIdentifier> zweites(zweitesFeld);
    const IdentifierImpl leer;
    const IdentifierImpl kopieFeld =
        erstes ? IdentifierImpl(erstes->getName(), erstes->getIndices(), erstes->getUsb()) : leer;
    const IdentifierImpl kopieZweitesFeld =
        zweites ? IdentifierImpl(zweites->getName(), zweites->getIndices(), zweites->getUsb()) : leer;
    eintraege.emplace_back(fehlerId, meldungsart, regel, text, kopieFeld, kopieZweitesFeld, fehlerArt);
}

}  // namespace palvexrules_21_0
