#pragma once
// Failures of the rule runtime that are not findings about the data.
// Findings go to IErgebnis; these exceptions end a run or report misuse.

#include <stdexcept>
#include <string>

namespace palvexrules_21_0 {

class MetaEntity;

// Carries where the failure arose: application, assessment year (or the
// application version for data kinds that are not year-based) and data kind.
class PalvexRulesException : public std::runtime_error {
public:
    PalvexRulesException(const std::string& applikation, const std::string& veranlagungsjahr,
                         const std::string& datenart, const std::string& text);
    // The text with its context, the data kind named before the year.
    virtual std::string getMeldung() const;

    const std::string& getApplikation() const { return applikation; }
    const std::string& getVeranlagungsjahr() const { return veranlagungsjahr; }
    const std::string& getDatenart() const { return datenart; }

private:
    std::string applikation;
    std::string veranlagungsjahr;
    std::string datenart;
};

class ValidatorException : public PalvexRulesException {
public:
    using PalvexRulesException::PalvexRulesException;
};

class FeldInRegelMengeNichtDefiniertException : public ValidatorException {
public:
    FeldInRegelMengeNichtDefiniertException(const std::string& feldName, const std::string& applikation,
                                            const std::string& veranlagungsjahr, const std::string& datenart);
    const std::string& getFeldName() const { return feldName; }

private:
    std::string feldName;
};

class XMLException : public PalvexRulesException {
public:
    using PalvexRulesException::PalvexRulesException;
};

// Ends the rule phase at the error limit. Deliberately not a
// PalvexRulesException, so handlers for those let it pass.
class MaximaleAnzahlFehlerErreichtException : public std::runtime_error {
public:
    MaximaleAnzahlFehlerErreichtException();
    explicit MaximaleAnzahlFehlerErreichtException(const std::string& text) : std::runtime_error(text) {}
};

// A meta key that the meta object's class does not allow.
class SchluesselNichtDefiniertException : public std::runtime_error {
public:
    // entity: the refusing store; not owned, may be null.
    SchluesselNichtDefiniertException(const std::string& schluessel, const MetaEntity* entity);
    const std::string& getSchluessel() const { return schluessel; }
    const MetaEntity* getEntity() const { return entity; }

private:
    std::string schluessel;
    const MetaEntity* entity;
};

// A value that the meta model's conversion refuses as formally invalid.
class FormalUngueltigException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace palvexrules_21_0
