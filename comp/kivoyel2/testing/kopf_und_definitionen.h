/*
 * Stands in for the host side of a block step, so that a test can set the answers beforehand and
 * look at the effects afterwards. The header double returns public fields or fixed values and
 * stores the recipient data written to it. The definition double answers from a set of known
 * offices and logs each office number it is asked about.
 */
#pragma once
// Host objects for block-step tests: a transfer header with settable flags
// that counts the flag questions, and definition data from small tables.

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "plugin2/iface/definition_provider.h"
#include "plugin2/iface/transfer_header.h"

namespace kivo::yel2::testing {

class StellbarerTransferHeader : public plugin2::iface::ITransferHeader {
public:
    const std::string& getDateinamenteil() const override { return leer; }
    const std::string& getUebermittlungszeitpunkt() const override { return leer; }
    const std::string& getHerstellerId() const override { return herstellerId; }
    const std::string& getTestmerker() const override { return leer; }
    const std::string& getHashcode() const override { return leer; }
    const std::string& getVersandart() const override { return leer; }
    bool isSigniert() const override { return false; }
    // Keeps just the latest value, so a second call replaces what the first one left for the test
    // to read.
    void setEmpfaengerId(const std::string& id) override { empfaengerId = id; }
    void setEmpfaenger(const std::string& text) override { empfaenger = text; }
    bool isDetailErfolg1() const override { return detailErfolg1; }
    bool isDetailErfolg2() const override { return detailErfolg2; }
    bool isVorschau() const override { return false; }
    bool isTeilpruefung() const override { return teilpruefung; }
    const std::string& getFusstext() const override { return leer; }
    bool isTestfall() const override { return false; }

    std::string herstellerId;
    std::string empfaengerId;
    std::string empfaenger;
    bool detailErfolg1 = false;
    bool detailErfolg2 = false;
    bool teilpruefung = false;

private:
    // The getters return references, so the empty answer needs storage that lives as long as the
    // header.
    std::string leer;
};

// Knows the offices of its set; every state has the same formatting and the
// eleven-method of its factors.
class TabellenDefinitionen : public plugin2::iface::IDefinitionProvider {
public:
    // Answers 1 and leaves the output string untouched.
    int konvertiereSteuernummer(const std::string&, std::string&) override { return 1; }
    int getFinanzamtsdaten(const std::string&, plugin2::iface::IFinanzamtsdaten*, int) override { return 1; }
    bool istFinanzamtBekannt(int nummer) override {
        // Recorded before the lookup, so unknown and repeated numbers show up too: asking 9198, 1,
        // 9198 leaves all three entries in that order.
        gefragteAemter.push_back(nummer);
        return bekannteAemter.count(nummer) > 0;
    }
    std::string getLand(int nummer) override { return "Land " + std::to_string(nummer); }
    plugin2::iface::IFormatierungsdaten* getFormatierung(int land) override;
    plugin2::iface::IPruefziffernverfahrensdaten* getPruefziffernverfahren(int, int, int) override;
    std::vector<std::pair<std::string, std::string>> getFinanzamtListe(int) override { return {}; }
    bool istLaenderkuerzelBekannt(const std::string&) override { return true; }

    // Known by default is just 9198; a test may replace or extend the set before the run.
    std::set<int> bekannteAemter = {9198};
    std::vector<int> gefragteAemter;
};

}  // namespace kivo::yel2::testing
