#pragma once
// Verifiers of the predefined field types (tax number, IDNr, IBAN, BIC,
// VAT identification number, e-mail, dates, ...) and the factory that hands
// them out.

#include <string>
#include <utility>

namespace palvexrules_21_0 {

class IDefdatenSteuernummer;

// One verifier per predefined type. Verifiers are process-wide objects owned
// by the factory; callers never delete them.
class IFeldtypVordefiniert {
public:
    virtual ~IFeldtypVordefiniert() = default;

    // 0 when the value is valid, else the verifier's error id. The definition
    // data may be null; verifiers that need them then accept what they cannot
    // check.
    virtual int pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const = 0;

    // Display form to stored form: (converted value, message); an empty
    // message means success. Verifiers that do not convert return the value.
    virtual std::pair<std::string, std::string> convertToIntern(
        const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
        (void)defdaten;
        return {wert, std::string()};
    }

    // Stored form to display form, same result as convertToIntern.
    virtual std::pair<std::string, std::string> convertToOberflaeche(
        const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
        (void)defdaten;
        return {wert, std::string()};
    }
};

// Stateless factory: creates each verifier on the first request for its type
// and hands out the same object afterwards.
class FeldtypVerifierFactory {
public:
    // The one factory of the process.
    static const FeldtypVerifierFactory& instance();

    // The verifier of the type name ("IDNr", "Steuernummer",
    // "Bundesfinanzamtsnummer", "Laenderkuerzel", "UStIdNr",
    // "Bundessteuernummer", "EMail", "IBAN", "BIC", "DATUM_MMJJ",
    // "DATUM_TTMMJJ"); any other name throws std::runtime_error
    // "Ung\xFCltiger Vordefinierter Typ". The caller never deletes it.
    const IFeldtypVordefiniert* createFeldtypVerifier(const std::string& typName) const;
};

}  // namespace palvexrules_21_0
