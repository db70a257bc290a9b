#pragma once
// A named condition supplied by the caller of a check run, which rules can ask
// about. The engine neither creates nor deletes conditions.

#include <set>

namespace palvexrules_21_0 {

class IDaten;
class IIdentifier;
class ILogger;

class IApplikationsBed {
public:
    // relevanteFelder is empty in a full run; formalFehler holds the
    // occurrences that failed the formal pass.
    virtual bool pruefe(IDaten* daten, const IIdentifier& feld,
                        const std::set<const IIdentifier*>& relevanteFelder,
                        const std::set<const IIdentifier*>& formalFehler, ILogger* logger) = 0;
    // The one rule-runtime interface whose first operation is not the destructor.
    virtual ~IApplikationsBed() = default;
};

}  // namespace palvexrules_21_0
