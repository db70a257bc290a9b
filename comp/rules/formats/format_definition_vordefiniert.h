#pragma once
// The format of fields whose value is an identifier with rules of its own
// (tax number, IBAN, e-mail address, ...): the value goes to the verifier of
// the predefined type, and tax numbers convert between display and stored
// form.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "rules/formats/iface/feldtyp_vordefiniert.h"
#include "rules/formats/iface/format_definition.h"
#include "rules/formats/iface/format_records.h"

namespace palvexrules_21_0 {

// Result of pruefeVordefiniertenFeldtyp: either an id the caller must still
// report (melden) or the value the check returns as it is.
struct VordefiniertPruefErgebnis {
    int fehlerId;
    int rueckgabe;
    bool melden;

    static VordefiniertPruefErgebnis zuMelden(int id) { return {id, 1, true}; }
    static VordefiniertPruefErgebnis erledigt(int rueckgabeWert) { return {0, rueckgabeWert, false}; }
};

// Finds the verifier of a type name; the factory's unless a test puts its own.
using VerifierQuelle = std::function<const IFeldtypVordefiniert*(const std::string& typName)>;

class VordefinierterFeldtyp {
public:
    explicit VordefinierterFeldtyp(const std::string& typName);
    VordefinierterFeldtyp(const std::string& typName, VerifierQuelle verifierQuelle);

    // Throws std::runtime_error for a type without error key.
    const std::string& getFehlerSchluessel(const std::string& typName) const;

    VordefiniertPruefErgebnis pruefeVordefiniertenFeldtyp(const FormatKontext& kontext) const;
    VordefiniertPruefErgebnis pruefeEinfach(const FormatKontext& kontext) const;
    std::pair<std::string, std::string> convertVordefiniert(
        const std::string& wert, const GepruefteDarstellungsInformation& darstellung,
        bool zurOberflaeche, const void* kontext) const;

    const std::string& getTypName() const { return typName_; }

private:
    bool konvertiertSteuernummer(const GepruefteDarstellungsInformation* darstellung) const;

    std::string typName_;
    std::map<std::string, std::string> fehlerSchluessel_;
    std::set<std::string> mitDefdaten_;
    VerifierQuelle verifierQuelle_;
};

class FormatDefinitionVordefiniert : public IFormatDefinition {
public:
    explicit FormatDefinitionVordefiniert(const FormatRecordVordefiniert& record);
    FormatDefinitionVordefiniert(const FormatRecordVordefiniert& record,
                                 VerifierQuelle verifierQuelle);

    int check(const FormatKontext& kontext, const IMetaDataValidierung& meta) const override;
    const boost::any& getAttribut(const std::string& schluessel) const override;
    std::string getErwartetesFormat(const IMetaDataValidierung& meta,
                                    const DarstellungsInformation& darstellung) const override;
    int getTyp() const override { return FormatTyp::Vordefiniert; }
    std::string convert(const std::string& wert, const GepruefteDarstellungsInformation& darstellung,
                        bool zurOberflaeche, const void* kontext) const override;

    const std::string& getTypName() const { return vordefinierterFeldtyp_.getTypName(); }

private:
    int pruefeLaenge(const FormatKontext& kontext) const;

    boost::any feldtyp_;
    int minLaenge_;
    boost::any minLaengeAttribut_;
    int maxLaenge_;
    boost::any maxLaengeAttribut_;
    VordefinierterFeldtyp vordefinierterFeldtyp_;
};

}  // namespace palvexrules_21_0
