#pragma once
// The iterator of the formal pass: forwards to the data's iterator and traces
// each step.

#include <string>

#include "rules/engine/iface/daten.h"
#include "rules/engine/iface/identifier.h"

namespace palvexrules_21_0 {

class ILogger;

class FeldWerteIteratorWrapper {
public:
    // logger may be null and is not owned; the iterator is owned and deleted.
    FeldWerteIteratorWrapper(ILogger* logger, IDatenIterator* iterator);
    virtual ~FeldWerteIteratorWrapper();
    FeldWerteIteratorWrapper(const FeldWerteIteratorWrapper&) = delete;
    FeldWerteIteratorWrapper& operator=(const FeldWerteIteratorWrapper&) = delete;

    bool isGueltig() const;
    void weiter();
    // Throws std::runtime_error when the iterator is not valid.
    IdentifierImpl getIdentifier() const;
    // The same into `ziel`, reusing its memory.
    void holeIdentifier(IdentifierImpl& ziel) const;
    // The value of the current field, as the data object holds it under the
    // current identifier.
    std::string getWert() const;

private:
    bool traceAn() const;
    std::string iteratorAdresse() const;

    ILogger* logger;
    IDatenIterator* iterator;
};

}  // namespace palvexrules_21_0
