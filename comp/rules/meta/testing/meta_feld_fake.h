#pragma once
// A field meta object for tests: answers the values the test sets, and
// "WertZuordnung" with the map set for the parameter text.

#include <map>
#include <string>
#include <vector>

#include "rules/meta/iface/meta_feld.h"

namespace palvexrules_21_0 {

class MetaFeldFake : public IMetaFeld {
public:
    const std::set<std::string>& getErlaubteSchluessel() const override { return schluessel; }
    const std::string& getName() const override { return name; }
    const boost::any& getWert(const std::string& key) const override {
        auto it = werte.find(key);
        return it == werte.end() ? leer : it->second;
    }
    const std::string& getKZ(unsigned long, unsigned long) const override { return name; }
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& parameter) const override {
        if (key == "WertZuordnung") {
            auto it = zuordnungen.find(boost::any_cast<std::string>(parameter.at(0)));
            return it == zuordnungen.end() ? std::map<std::string, std::string>() : it->second;
        }
        return getWert(key);
    }
    const std::string& getSB(unsigned long, unsigned long) const override { return name; }
    std::string getXPath(unsigned long, unsigned long) const override { return std::string(); }
    std::string konvertiereSteuernummer(const std::string& wert, const DarstellungsInformation*, bool,
                                        const IDefdatenSteuernummer*) const override {
        return wert;
    }

    std::string name = "Feld";
    std::set<std::string> schluessel;
    std::map<std::string, boost::any> werte;
    // Target field name to the value mapping the field answers for it.
    std::map<std::string, std::map<std::string, std::string>> zuordnungen;

private:
    boost::any leer;
};

}  // namespace palvexrules_21_0
