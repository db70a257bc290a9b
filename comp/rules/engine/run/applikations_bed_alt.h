#pragma once
// An application condition of a run started through the field-key interface:
// it is handed the field-key forms of the occurrences and that interface's
// own data object.

#include <map>
#include <set>
#include <string>

#include "rules/engine/feld_schluessel.h"

namespace palvexrules_21_0 {

class IFeldSchluesselDaten;
class ILogger;

class IApplikationsBedAlt {
public:
    virtual bool pruefe(IFeldSchluesselDaten* daten, const FeldSchluessel& feld,
                        const std::set<FeldSchluessel>& relevanteFelder, const std::set<FeldSchluessel>& formalFehler,
                        ILogger* logger) = 0;
    virtual ~IApplikationsBedAlt() = default;
};

using ApplikationsbedingungenAlt = std::map<std::string, IApplikationsBedAlt*>;

}  // namespace palvexrules_21_0
