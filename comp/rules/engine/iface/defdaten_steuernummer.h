#pragma once
// The host's tax-number definition data as the verifiers read it. Results
// returned by reference are owned by the implementation and stay valid until
// the next call of the same operation on the same object; implementations
// that refill a member per call keep it mutable.

#include <string>
#include <utility>
#include <vector>

namespace palvexrules_21_0 {

// How a federal state writes its tax numbers for display: leading text, the
// last digits of the tax office, separator, first group, separator, second
// group, separator, the remaining digits.
class IFormatierung {
public:
    virtual ~IFormatierung() = default;
    virtual int getStellenGruppe1() const = 0;
    virtual int getStellenFinanzamt() const = 0;
    virtual int getZahl3() const = 0;
    virtual int getStellenGruppe2() const = 0;
    virtual std::string getPraefix() const = 0;
    virtual std::string getTrennerNachFinanzamt() const = 0;
    virtual std::string getTrennerNachGruppe1() const = 0;
    virtual std::string getTrennerNachGruppe2() const = 0;
};

class IPruefziffernverfahrenDefinition {
public:
    virtual ~IPruefziffernverfahrenDefinition() = default;
    // "11er-Verfahren", "2er-Verfahren", "modifiziertes 11er-Verfahren" or "11er-Verfahren-NRW".
    virtual const std::string& getName() const = 0;
    virtual const std::vector<int>& getFaktoren() const = 0;
    virtual const std::vector<int>& getSummanden() const = 0;
};

class IFinanzamtAdresse {
public:
    virtual ~IFinanzamtAdresse() = default;
    virtual const std::string& getAdressteil1() const = 0;
    virtual const std::string& getAdressteil2() const = 0;
    virtual const std::string& getAdressteil3() const = 0;
    virtual const std::string& getFinanzamtName() const = 0;
};

class IDefdatenSteuernummer {
public:
    virtual ~IDefdatenSteuernummer() = default;
    virtual const IFormatierung& getFormatierung(int land) const = 0;
    virtual bool istBundesfinanzamtsnummerBekannt(int bundesfinanzamtsnummer) const = 0;
    virtual const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(
        int land, int bundesfinanzamtsnummer, int bezirk) const = 0;
    virtual const IFinanzamtAdresse& getFinanzamtAdresse(int finanzamtsnummer) const = 0;
    virtual std::string finanzamtAbfrage(int nummer) const = 0;
    // First text of each pair: a pattern of excluded tax numbers of the state.
    virtual const std::vector<std::pair<std::string, std::string>>& getUngueltigeMuster(int land) const = 0;
    virtual bool istLaenderkuerzelZulaessig(const std::string& laenderkuerzel) const = 0;
};

}  // namespace palvexrules_21_0
