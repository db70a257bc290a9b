#pragma once
// A validator for tests of the steps that call one: it records each call with
// the mode it was given and runs what the test asks of it in the call.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules/engine/iface/identifier.h"
#include "rules/engine/run/zr_validator.h"
#include "rules/engine/validierungs_modus.h"

namespace kivo::yel2::testing {

class AufzeichnenderValidator : public palvexrules_21_0::IZRValidator {
public:
    struct Aufruf {
        bool checkAll = false;
        // Names of the fields handed to a partial check.
        std::vector<std::string> felder;
        std::size_t anzahlBedingungen = 0;
        palvexrules_21_0::ValidierungsModus modus;
    };
    using Aktion = std::function<void(palvexrules_21_0::IDaten&, palvexrules_21_0::IErgebnis&,
                                      const palvexrules_21_0::ValidierungsModus&)>;

    explicit AufzeichnenderValidator(palvexrules_21_0::IMetaDatenartVZApp* meta = nullptr) : meta(meta) {}

    void checkAll(palvexrules_21_0::IDaten& daten, const palvexrules_21_0::Applikationsbedingungen& bedingungen,
                  palvexrules_21_0::IErgebnis& ergebnis, const palvexrules_21_0::ValidierungsModus& modus,
                  palvexrules_21_0::ILogger&) override {
        Aufruf aufruf;
        aufruf.checkAll = true;
        aufruf.anzahlBedingungen = bedingungen.size();
        aufruf.modus = modus;
        aufrufe.push_back(aufruf);
        if (aktion) aktion(daten, ergebnis, modus);
    }

    void check(palvexrules_21_0::IDaten& daten, const std::set<const palvexrules_21_0::IIdentifier*>& felder,
               const palvexrules_21_0::Applikationsbedingungen& bedingungen, palvexrules_21_0::IErgebnis& ergebnis,
               const palvexrules_21_0::ValidierungsModus& modus, palvexrules_21_0::ILogger&) override {
        Aufruf aufruf;
        for (const palvexrules_21_0::IIdentifier* feld : felder) aufruf.felder.push_back(feld->getName());
        aufruf.anzahlBedingungen = bedingungen.size();
        aufruf.modus = modus;
        aufrufe.push_back(aufruf);
        if (aktion) aktion(daten, ergebnis, modus);
    }

    palvexrules_21_0::IMetaDatenartVZApp* getMetaDaten() override { return meta; }
    bool setFlag(bool flag) override { return flag; }
    boost::any getVersionsInfo(const std::string&) override { return std::string(); }

    std::vector<Aufruf> aufrufe;
    Aktion aktion;

private:
    palvexrules_21_0::IMetaDatenartVZApp* meta;
};

}  // namespace kivo::yel2::testing
