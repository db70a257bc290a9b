/*
 * Stands in for the host's tax-number data, so that a test decides what the verifier is told and
 * can see what it asked. The queries hand out references to members of the fake, so a change made
 * between two checks is visible in the next one. Queries for layouts, offices, methods and country
 * codes are recorded with their arguments in call order; those for addresses and excluded patterns
 * leave no trace.
 */
#pragma once
// Tax-number definition data for tests: every answer is a public member that
// a test sets, and the queries are recorded.

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "rules/engine/iface/defdaten_steuernummer.h"

namespace palvexrules_21_0 {
namespace verifier_fakes {

class FormatierungFake : public IFormatierung {
public:
    int stellenGruppe1 = 3;
    int stellenFinanzamt = 2;
    int zahl3 = 0;
    int stellenGruppe2 = 4;
    std::string praefix;
    std::string trennerNachFinanzamt = "/";
    std::string trennerNachGruppe1 = "/";
    // Empty, so that the second group and the check digit run together, as 08155 does in the
    // tests.
    std::string trennerNachGruppe2;

    int getStellenGruppe1() const override { return stellenGruppe1; }
    int getStellenFinanzamt() const override { return stellenFinanzamt; }
    int getZahl3() const override { return zahl3; }
    int getStellenGruppe2() const override { return stellenGruppe2; }
    std::string getPraefix() const override { return praefix; }
    std::string getTrennerNachFinanzamt() const override { return trennerNachFinanzamt; }
    std::string getTrennerNachGruppe1() const override { return trennerNachGruppe1; }
    std::string getTrennerNachGruppe2() const override { return trennerNachGruppe2; }
};

class PruefziffernverfahrenFake : public IPruefziffernverfahrenDefinition {
public:
    std::string name = "11er-Verfahren";
    // Twelve entries, the length that the verifier demands; with eleven factors the check throws.
    std::vector<int> faktoren = std::vector<int>(12, 1);
    std::vector<int> summanden = std::vector<int>(12, 0);

    const std::string& getName() const override { return name; }
    const std::vector<int>& getFaktoren() const override { return faktoren; }
    const std::vector<int>& getSummanden() const override { return summanden; }
};

class FinanzamtAdresseFake : public IFinanzamtAdresse {
public:
    std::string adressteil;
    std::string finanzamtName;

    const std::string& getAdressteil1() const override { return adressteil; }
    const std::string& getAdressteil2() const override { return adressteil; }
    const std::string& getAdressteil3() const override { return adressteil; }
    const std::string& getFinanzamtName() const override { return finanzamtName; }
};

class DefdatenSteuernummerFake : public IDefdatenSteuernummer {
public:
    // Layout of the states without an entry of their own.
    FormatierungFake formatierung;
    std::map<int, FormatierungFake> formatierungJeLand;
    // Every tax office is known unless this set is given.
    bool alleFinanzaemterBekannt = true;
    std::set<int> bekannteFinanzaemter;
    // Pairs for each state, the pattern first; the verifier gets a reference to this very list, so
    // edits in place reach it.
    std::map<int, std::vector<std::pair<std::string, std::string>>> ungueltigeMuster;
    PruefziffernverfahrenFake verfahren;
    std::set<std::string> zulaessigeLaenderkuerzel;

    // Mutable because the queries of the interface are const and still have to be recorded.
    mutable std::vector<int> abgefragteFinanzaemter;
    mutable std::vector<int> abgefragteFormatierungen;
    mutable std::vector<std::tuple<int, int, int>> abgefragteVerfahren;
    mutable std::vector<std::string> abgefragteLaenderkuerzel;

    const IFormatierung& getFormatierung(int land) const override {
        abgefragteFormatierungen.push_back(land);
        const auto gefunden = formatierungJeLand.find(land);
        // Both branches are members, so the reference stays valid after the call.
        return gefunden == formatierungJeLand.end() ? formatierung : gefunden->second;
    }
    bool istBundesfinanzamtsnummerBekannt(int nummer) const override {
        abgefragteFinanzaemter.push_back(nummer);
        // The set counts only while the flag is false; an empty set then means that no office is
        // known.
        return alleFinanzaemterBekannt || bekannteFinanzaemter.count(nummer) != 0;
    }
    const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int land, int finanzamt,
                                                                     int bezirk) const override {
        abgefragteVerfahren.emplace_back(land, finanzamt, bezirk);
        // The same method whatever the arguments, which show up only in the recording.
        return verfahren;
    }
    const IFinanzamtAdresse& getFinanzamtAdresse(int) const override { return adresse; }
    std::string finanzamtAbfrage(int) const override { return std::string(); }
    const std::vector<std::pair<std::string, std::string>>& getUngueltigeMuster(
        int land) const override {
        // Static, because the returned reference must outlive the call.
        static const std::vector<std::pair<std::string, std::string>> keine;
        const auto gefunden = ungueltigeMuster.find(land);
        return gefunden == ungueltigeMuster.end() ? keine : gefunden->second;
    }
    bool istLaenderkuerzelZulaessig(const std::string& laenderkuerzel) const override {
        abgefragteLaenderkuerzel.push_back(laenderkuerzel);
        // There is no flag as for the offices: while the set is empty, no code is allowed.
        return zulaessigeLaenderkuerzel.count(laenderkuerzel) != 0;
    }

private:
    FinanzamtAdresseFake adresse;
};

}  // namespace verifier_fakes
}  // namespace palvexrules_21_0
