// The cost of one tax-number check with the definition data of the default
// host settings, read from that file, per call over numbers of every state.
// Two ways of handing the data over: the module's adapter over the stand-in's
// definition provider, as a check in the module asks them, and a plain data
// object over the same records, which shows the verifier's own share.

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "kivoyel2/defdaten_steuernummer_impl.h"
#include "plugin2/standin/definition_provider.h"
#include "plugin2/standin/einstellungsdatei.h"
#include "plugin2/standin/host_konfiguration.h"
#include "rules/engine/iface/defdaten_steuernummer.h"
#include "rules/formats/verifiers/steuernummer_verifier.h"

namespace {

using namespace palvexrules_21_0;
namespace standin = kivo::plugin2::standin;

// The settings file is read on the first call and the result is kept until the process ends, so
// references to it may be held freely. If reading throws, nothing is kept and the next call tries
// again.
const standin::HostKonfiguration& standardKonfiguration() {
    static const standin::HostKonfiguration konfiguration = [] {
        standin::HostKonfiguration gelesen;
        gelesen.anwenden(standin::leseEinstellungsdatei(KIVO_EINSTELLUNGEN));
        return gelesen;
    }();
    return konfiguration;
}

// The records of the settings, handed out by reference as they stand.
class Formatierung : public IFormatierung {
public:
    // Keeps a reference and no copy, so the record has to outlive this object. The text getters
    // return by value, so each call to one of them copies a string, and that copy counts towards
    // the measured check.
    explicit Formatierung(const standin::Steuernummerdaten& d) : d(d) {}
    int getStellenGruppe1() const override { return d.stellenGruppe1; }
    int getStellenFinanzamt() const override { return d.stellenFinanzamt; }
    int getZahl3() const override { return d.zahl3; }
    int getStellenGruppe2() const override { return d.stellenGruppe2; }
    std::string getPraefix() const override { return d.praefix; }
    std::string getTrennerNachFinanzamt() const override { return d.trennerNachFinanzamt; }
    std::string getTrennerNachGruppe1() const override { return d.trennerNachGruppe1; }
    std::string getTrennerNachGruppe2() const override { return d.trennerNachGruppe2; }

private:
    const standin::Steuernummerdaten& d;
};

// Hands out the name and both number lists by reference, so unlike the texts of Formatierung they
// cost no copy per call. The record must outlive this object here too.
class Verfahren : public IPruefziffernverfahrenDefinition {
public:
    explicit Verfahren(const standin::Steuernummerdaten& d) : d(d) {}
    const std::string& getName() const override { return d.verfahren; }
    const std::vector<int>& getFaktoren() const override { return d.faktoren; }
    const std::vector<int>& getSummanden() const override { return d.summanden; }

private:
    const standin::Steuernummerdaten& d;
};

class Adresse : public IFinanzamtAdresse {
public:
    const std::string& getAdressteil1() const override { return leer; }
    const std::string& getAdressteil2() const override { return leer; }
    const std::string& getAdressteil3() const override { return leer; }
    const std::string& getFinanzamtName() const override { return leer; }

private:
    // The getters return references and so need a real object to refer to; one empty string serves
    // all four.
    std::string leer;
};

class Standarddaten : public IDefdatenSteuernummer {
public:
    explicit Standarddaten(const standin::HostKonfiguration& konfiguration) : konfiguration(konfiguration) {
        // One entry is added to each list for every number from 0 to 99, so the position in the
        // list is the state number itself and the getters need no search. A state outside that
        // range makes at() throw std::out_of_range.
        for (int land = 0; land < 100; ++land) {
            formatierungen.emplace_back(konfiguration.steuernummerdaten(land));
            verfahren.emplace_back(konfiguration.steuernummerdaten(land));
            // The exclusion patterns are copied once here, so that getUngueltigeMuster can return
            // a reference without building anything during a check.
            ausschluesse.push_back(konfiguration.steuernummerdaten(land).ausschluesse);
        }
    }
    const IFormatierung& getFormatierung(int land) const override { return formatierungen.at(land); }
    bool istBundesfinanzamtsnummerBekannt(int nummer) const override {
        return konfiguration.istFinanzamtBekannt(nummer);
    }
    // The procedure depends on the state alone; the other two arguments are ignored.
    const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int land, int, int) const override {
        return verfahren.at(land);
    }
    const IFinanzamtAdresse& getFinanzamtAdresse(int) const override { return adresse; }
    std::string finanzamtAbfrage(int) const override { return std::string(); }
    const std::vector<std::pair<std::string, std::string>>& getUngueltigeMuster(int land) const override {
        return ausschluesse.at(land);
    }
    bool istLaenderkuerzelZulaessig(const std::string&) const override { return false; }

private:
    const standin::HostKonfiguration& konfiguration;
    std::vector<Formatierung> formatierungen;
    std::vector<Verfahren> verfahren;
    std::vector<std::vector<std::pair<std::string, std::string>>> ausschluesse;
    Adresse adresse;
};

// Per state of the settings, a number with the check digit that makes it
// valid (when one does) and the same number with a wrong one: valid numbers
// run every step of the check.
std::vector<std::string> nummernJeLand(const IDefdatenSteuernummer& daten) {
    const SteuernummerVerifier* verifier = SteuernummerVerifier::getInstance();
    std::vector<std::string> nummern;
    for (int land : {10, 11, 21, 22, 23, 24, 26, 27, 28, 30, 31, 32, 40, 41, 51, 91}) {
        // Twelve digits that lack only the last one: state 10 gives 109308150815, and the check
        // digit makes it thirteen.
        const std::string anfang = std::to_string(land) + "93" + "0" + "81508" + "15";
        std::string gueltig;
        // The verifier itself finds the check digit: the digits are tried in turn until one is
        // accepted, which ends the loop through gueltig.empty(). That takes at most ten calls per
        // state, all before any timing.
        for (char ziffer = '0'; ziffer <= '9' && gueltig.empty(); ++ziffer) {
            if (verifier->pruefe(anfang + ziffer, &daten) == 0) gueltig = anfang + ziffer;
        }
        if (!gueltig.empty()) {
            nummern.push_back(gueltig);
            // The last digit moves on by one, with 9 going back to 0, so the changed number keeps
            // its length and remains all digits.
            gueltig.back() = gueltig.back() == '9' ? '0' : static_cast<char>(gueltig.back() + 1);
            nummern.push_back(gueltig);
        } else {
            // When no digit is accepted, one number ending in 0 stands for the state. The 16
            // states therefore give between 16 and 32 numbers.
            nummern.push_back(anfang + "0");
        }
    }
    return nummern;
}

void miss(benchmark::State& state, const IDefdatenSteuernummer& daten) {
    const SteuernummerVerifier* verifier = SteuernummerVerifier::getInstance();
    const std::vector<std::string> nummern = nummernJeLand(daten);
    int gueltige = 0;
    // Counted before the timed loop. The counter gueltige shows how many numbers the verifier
    // accepts, and so how much of the measured work is complete checks.
    for (const std::string& nummer : nummern) gueltige += verifier->pruefe(nummer, &daten) == 0 ? 1 : 0;
    for (auto _ : state) {
        for (const std::string& nummer : nummern) benchmark::DoNotOptimize(verifier->pruefe(nummer, &daten));
    }
    state.counters["nummern"] = static_cast<double>(nummern.size());
    state.counters["gueltige"] = gueltige;
    // The rate would be calls per second; kInvert turns it into seconds per call. For example,
    // 1,000 iterations over 32 numbers in 0.016 seconds are 2,000,000 calls per second, reported
    // as 0.5 microseconds.
    state.counters["per_call"] =
        benchmark::Counter(static_cast<double>(state.iterations() * nummern.size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The adapter is given the provider's address, so the provider is declared first and destroyed
// last. The settings are loaded before miss starts its loop and do not count.
void BM_SteuernummerUeberModulAdapter(benchmark::State& state) {
    standin::DefinitionProvider provider(standardKonfiguration());
    const kivo::yel2::DefdatenSteuernummerImpl daten(&provider);
    miss(state, daten);
}
BENCHMARK(BM_SteuernummerUeberModulAdapter)->Repetitions(3)->ReportAggregatesOnly(true);

// All wrappers are built before the loop, so a check only looks them up. The per_call value
// compares with that of the adapter only while nummern and gueltige agree in both, because the
// numbers are chosen with whichever data object is passed in.
void BM_SteuernummerMitDatensaetzen(benchmark::State& state) {
    const Standarddaten daten(standardKonfiguration());
    miss(state, daten);
}
BENCHMARK(BM_SteuernummerMitDatensaetzen)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
