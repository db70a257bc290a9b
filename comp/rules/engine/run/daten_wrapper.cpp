/*
 * Passes reads and reports on to a wrapped data source and a wrapped collector while keeping notes
 * of them. The data side notes the answers of getZusatzdatenWert with their field path text; the
 * result side copies each hint and error before handing it on. Both hold plain pointers, so the
 * wrapped objects must outlive the wrappers.
 */
#include "rules/engine/run/daten_wrapper.h"

#include "rules/engine/run/feld_pfad_text.h"

namespace palvexrules_21_0 {

DatenWrapper::DatenWrapper(IDaten& gewrappt, IMetaDataValidierung* metaDaten) : daten(&gewrappt), meta(metaDaten) {}

std::string DatenWrapper::getWert(const IIdentifier* id) {
    return daten->getWert(id);
}

std::string DatenWrapper::getZusatzdatenWert(const IIdentifier* id) {
    std::string antwort = daten->getZusatzdatenWert(id);
    // If two occurrences get the same answer, emplace keeps the path text of the first.
    gelesen.emplace(antwort, testfallFeldText(*id));
    return antwort;
}

IDatenIterator* DatenWrapper::createIterator() {
    return daten->createIterator();
}

ErgebnisWrapper::ErgebnisWrapper(IErgebnis& gewrappt) : ergebnis(&gewrappt) {}

void ErgebnisWrapper::zeichneAuf(const std::string& regel, const std::string& fehlerId, const IIdentifier* feld,
                                 const std::string& text, int fehlerArt, bool istFehler) {
    // A report without a field is recorded with an empty name, no indices and USB -2.
    IdentifierImplForLogging kopie = feld == nullptr ? IdentifierImplForLogging("", {}, -2)
                                                     : IdentifierImplForLogging(feld->getName(), feld->getIndices(),
                                                                                feld->getUsb());
    aufgezeichnet.push_back(AufgezeichnetesErgebnis{regel, fehlerId, kopie, text, fehlerArt, istFehler});
}

void ErgebnisWrapper::addHinweis(const std::string& regel, const std::string& fehlerId, IIdentifier* feld,
                                 IIdentifier* zweitesFeld, const std::string& text, int fehlerArt) {
    // Copied first, so the record does not depend on what the collector does with the pointers and
    // exists even if the collector throws.
    zeichneAuf(regel, fehlerId, feld, text, fehlerArt, false);
    ergebnis->addHinweis(regel, fehlerId, feld, zweitesFeld, text, fehlerArt);
}

void ErgebnisWrapper::addFehler(const std::string& regel, const std::string& fehlerId, IIdentifier* feld,
                                IIdentifier* zweitesFeld, const std::string& text, int fehlerArt) {
    zeichneAuf(regel, fehlerId, feld, text, fehlerArt, true);
    ergebnis->addFehler(regel, fehlerId, feld, zweitesFeld, text, fehlerArt);
}

int ErgebnisWrapper::getAnzahl(int fehlerArt) {
    // Asks the collector, so reports that reached it without this wrapper count as well.
    return ergebnis->getAnzahl(fehlerArt);
}

}  // namespace palvexrules_21_0
