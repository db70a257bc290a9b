#pragma once
// The format definition of a field: checks one value formally, answers the
// format's attributes, names the expected format and converts between the
// display form and the stored form. FormatKontext is what the formal pass
// hands to one check.

#include <string>

#include <boost/any.hpp>

namespace palvexrules_21_0 {

class DarstellungsInformation;
class GepruefteDarstellungsInformation;
class IDaten;
class IDefdatenSteuernummer;
class IErgebnis;
class IIdentifier;
class IMetaDataValidierung;
class ValidationLogger;

// Type codes answered by IFormatDefinition::getTyp.
struct FormatTyp {
    static constexpr int Zahl = 0;
    static constexpr int String = 1;
    static constexpr int Datum = 2;
    static constexpr int DatumBereich = 3;
    static constexpr int Ja = 4;
    static constexpr int JaNein = 5;
    static constexpr int Vordefiniert = 6;
};

// Everything one format check needs besides the value's format. All pointers
// are borrowed from the formal pass and may only be used during the check.
class FormatKontext {
public:
    FormatKontext(const std::string& wert, const IIdentifier* feld, IErgebnis* ergebnis,
                  bool ohneMeldung, const GepruefteDarstellungsInformation* darstellungsinformation,
                  const IDefdatenSteuernummer* defdaten, ValidationLogger* logger,
                  IDaten* daten, bool dorvModus)
        : wert_(wert),
          feld_(feld),
          ergebnis_(ergebnis),
          ohneMeldung_(ohneMeldung),
          darstellungsinformation_(darstellungsinformation),
          defdaten_(defdaten),
          logger_(logger),
          daten_(daten),
          dorvModus_(dorvModus) {}

    const std::string& getWert() const { return wert_; }
    const IIdentifier* getFeld() const { return feld_; }
    IErgebnis* getErgebnis() const { return ergebnis_; }
    // Set when the run reports hints only: a check still finds its error but
    // reports nothing.
    bool isOhneMeldung() const { return ohneMeldung_; }
    const GepruefteDarstellungsInformation* getDarstellungsinformation() const {
        return darstellungsinformation_;
    }
    const IDefdatenSteuernummer* getDefdaten() const { return defdaten_; }
    ValidationLogger* getLogger() const { return logger_; }
    IDaten* getDaten() const { return daten_; }
    // The values were transferred from another data kind: the transfer-mode
    // error texts apply.
    bool isDorvModus() const { return dorvModus_; }

    void setWert(const std::string& wert) {
        if (&wert != &wert_) wert_ = wert;
    }

private:
    std::string wert_;
    const IIdentifier* feld_;
    IErgebnis* ergebnis_;
    bool ohneMeldung_;
    const GepruefteDarstellungsInformation* darstellungsinformation_;
    const IDefdatenSteuernummer* defdaten_;
    ValidationLogger* logger_;
    IDaten* daten_;
    bool dorvModus_;
};

// Implementations are immutable after construction and shared by every field
// that uses the same format record and by every check run.
class IFormatDefinition {
public:
    virtual ~IFormatDefinition() = default;

    // 0 valid, 1 a formal error was found (and reported unless the context
    // says ohneMeldung), 2 the error found is a test tax identification number.
    virtual int check(const FormatKontext& kontext, const IMetaDataValidierung& meta) const = 0;

    // The stored attribute value of the key; the empty value for a key the
    // format does not know.
    virtual const boost::any& getAttribut(const std::string& schluessel) const = 0;

    // The expected value format for messages; "" for kinds that have none.
    virtual std::string getErwartetesFormat(const IMetaDataValidierung& meta,
                                            const DarstellungsInformation& darstellung) const = 0;

    virtual int getTyp() const = 0;

    // zurOberflaeche: stored form to display form, else display to stored.
    // kontext is the tax-number definition data (IDefdatenSteuernummer, may
    // be null), read only by the predefined types.
    virtual std::string convert(const std::string& wert,
                                const GepruefteDarstellungsInformation& darstellung,
                                bool zurOberflaeche, const void* kontext) const {
        (void)darstellung;
        (void)zurOberflaeche;
        (void)kontext;
        return wert;
    }

protected:
    // Answered for every attribute key a format does not know.
    boost::any leererWert;
};

}  // namespace palvexrules_21_0
