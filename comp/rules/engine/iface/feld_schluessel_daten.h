#pragma once
// The older interface of callers that name field occurrences by FeldSchluessel:
// their field data and their result collector.

#include <string>

#include "rules/engine/feld_schluessel.h"

namespace palvexrules_21_0 {

class IFeldSchluesselDatenIterator {
public:
    virtual ~IFeldSchluesselDatenIterator() = default;
    virtual bool isGueltig() const = 0;
    virtual void weiter() = 0;
    virtual const FeldSchluessel& getFeldSchluessel() const = 0;
};

class IFeldSchluesselDaten {
public:
    virtual ~IFeldSchluesselDaten() = default;
    // The empty text when the data hold no value for the key.
    virtual std::string getWert(const FeldSchluessel& schluessel) = 0;
    // A new iterator on the first field; the caller deletes it.
    virtual IFeldSchluesselDatenIterator* createIterator() = 0;
};

class IFeldSchluesselErgebnis {
public:
    virtual ~IFeldSchluesselErgebnis() = default;
    virtual void addHinweis(const std::string& regel, const std::string& fehlerId, const FeldSchluessel& feld,
                            const FeldSchluessel& zweitesFeld, const std::string& text, bool istWertFehler) = 0;
    virtual void addFehler(const std::string& regel, const std::string& fehlerId, const FeldSchluessel& feld,
                           const FeldSchluessel& zweitesFeld, const std::string& text, bool istWertFehler) = 0;
};

}  // namespace palvexrules_21_0
