#pragma once
// The payload of one check as the rule engine sees it: field values keyed by
// occurrence, and for each occurrence the text that names it in messages.

#include <string>

#include "rules/engine/iface/identifier.h"

namespace palvexrules_21_0 {

class IDatenIterator {
public:
    virtual ~IDatenIterator() = default;
    virtual bool isGueltig() const = 0;
    virtual void weiter() = 0;
    // The reference stays owned by the data object.
    virtual const IIdentifier& getIdentifier() const = 0;
    virtual std::string getWert() const = 0;
};

class IDaten {
public:
    virtual ~IDaten() = default;
    // The empty text when the data hold no value for the occurrence.
    virtual std::string getWert(const IIdentifier* id) = 0;
    // The text that stands for the occurrence inside messages and log lines.
    virtual std::string getZusatzdatenWert(const IIdentifier* id) = 0;
    // A new iterator on the first field; the caller deletes it.
    virtual IDatenIterator* createIterator() = 0;
    // Data that keep no values need not override this.
    virtual void setWert(const IIdentifier* id, std::string wert) {
        (void)id;
        (void)wert;
    }
};

}  // namespace palvexrules_21_0
