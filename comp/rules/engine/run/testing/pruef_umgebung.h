#pragma once
// Test doubles for check runs: a validator whose entry behaves as a generated
// one does, a dispatcher that runs rule functions written in the generated
// style, and a format definition that accepts every value.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "rules/engine/run/validator_intern.h"
#include "rules/engine/run/zr_validator.h"
#include "rules/formats/iface/format_definition.h"

namespace palvexrules_21_0 {

class IMetaDataValidierung;
class IdentifierImpl;

// A rule function as the generated code writes it.
using RegelFunktion = std::function<void(RegelKontext&, const ValidierungsModus&)>;

// Runs its rule functions in order for the rule kinds FEHLER and ALLE and
// none for HINWEIS; refuses any other rule kind.
class TestDispatcher : public IValidatorIntern {
public:
    void pruefeAlleRegeln(RegelKontext& kontext, const ValidierungsModus& modus) override;
    // Notes the patterns and runs every rule function.
    void pruefeTeilRegeln(RegelKontext& kontext, const ValidierungsModus& modus,
                          const std::map<std::string, IdentifierImpl>& muster) override;

    std::vector<RegelFunktion> regeln;
    std::map<std::string, IdentifierImpl> letzteMuster;
    int teilLaeufe = 0;
};

// The entry of a generated validator: decorated and recorded at debug level,
// unexpected exceptions logged and passed on.
class TestValidator : public IZRValidator {
public:
    TestValidator(IValidatorIntern* dispatcher, IMetaDataValidierung* meta);

    void checkAll(IDaten& daten, const Applikationsbedingungen& applikationsbedingungen, IErgebnis& ergebnis,
                  const ValidierungsModus& modus, ILogger& logger) override;
    void check(IDaten& daten, const std::set<const IIdentifier*>& felder,
               const Applikationsbedingungen& applikationsbedingungen, IErgebnis& ergebnis,
               const ValidierungsModus& modus, ILogger& logger) override;
    IMetaDatenartVZApp* getMetaDaten() override { return nullptr; }
    bool setFlag(bool wert) override { return flag = wert; }
    boost::any getVersionsInfo(const std::string& schluessel) override;

private:
    IValidatorIntern* dispatcher;
    IMetaDataValidierung* meta;
    bool flag = false;
};

// Accepts every value and keeps it unchanged; answers its type code and
// expected-format text as set.
class AkzeptierendesFormat : public IFormatDefinition {
public:
    explicit AkzeptierendesFormat(int typ = FormatTyp::String, std::string erwartetesFormat = "")
        : typ(typ), erwartetesFormat(std::move(erwartetesFormat)) {}
    int check(const FormatKontext&, const IMetaDataValidierung&) const override { return 0; }
    const boost::any& getAttribut(const std::string&) const override { return leererWert; }
    std::string getErwartetesFormat(const IMetaDataValidierung&, const DarstellungsInformation&) const override {
        return erwartetesFormat;
    }
    int getTyp() const override { return typ; }

private:
    int typ;
    std::string erwartetesFormat;
};

}  // namespace palvexrules_21_0
