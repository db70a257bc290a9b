#pragma once
// The result collector of a transfer check: passes every report on to the
// caller's collector except those about test identification numbers, which
// are no findings when values are transferred.

#include <string>

#include "rules/engine/iface/ergebnis.h"

namespace palvexrules_21_0 {

class DorvErgebnisImpl : public IErgebnis {
public:
    // ergebnis: not owned; must outlive this object.
    explicit DorvErgebnisImpl(IErgebnis* ergebnis) : ergebnis(ergebnis) {}

    void addHinweis(const std::string& regel, const std::string& fehlerId, IIdentifier* feld,
                    IIdentifier* zweitesFeld, const std::string& text, int fehlerArt) override;
    void addFehler(const std::string& regel, const std::string& fehlerId, IIdentifier* feld,
                   IIdentifier* zweitesFeld, const std::string& text, int fehlerArt) override;
    // The caller's count, including what it held before this wrapper existed.
    int getAnzahl(int fehlerArt) override { return ergebnis->getAnzahl(fehlerArt); }

private:
    IErgebnis* ergebnis;
};

}  // namespace palvexrules_21_0
