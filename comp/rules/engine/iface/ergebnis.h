#pragma once
// The one channel through which findings about the data leave the engine.

#include <string>

#include "rules/engine/iface/identifier.h"

namespace palvexrules_21_0 {

class IErgebnis {
public:
    virtual ~IErgebnis() = default;
    // regel: path of the reporting rule, or "formalePruefung"; fehlerId: the
    // rule's error code or a formal error key; feld and zweitesFeld are heap
    // objects whose ownership passes to the collector; fehlerArt: 1 value
    // error, 0 omission error.
    virtual void addHinweis(const std::string& regel, const std::string& fehlerId, IIdentifier* feld,
                            IIdentifier* zweitesFeld, const std::string& text, int fehlerArt) = 0;
    virtual void addFehler(const std::string& regel, const std::string& fehlerId, IIdentifier* feld,
                           IIdentifier* zweitesFeld, const std::string& text, int fehlerArt) = 0;
    // Number of kept reports of that category, hints and errors alike.
    virtual int getAnzahl(int fehlerArt) = 0;
};

}  // namespace palvexrules_21_0
