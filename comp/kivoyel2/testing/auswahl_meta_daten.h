#pragma once
// Small meta data for the select-list and validator-step tests: forms with
// fields whose keys hold whatever a test puts there.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules/meta/iface/meta_datenart_vz_app.h"
#include "rules/meta/iface/meta_feld.h"
#include "rules/meta/meta_vordruck.h"

namespace kivo::yel2::testing {

class AuswahlMetaFeld : public palvexrules_21_0::IMetaFeld {
public:
    const std::set<std::string>& getErlaubteSchluessel() const override;
    const std::string& getName() const override;
    // Unset keys read as an empty value.
    const boost::any& getWert(const std::string& schluessel) const override;
    const std::string& getKZ(unsigned long, unsigned long) const override { return leer; }
    boost::any getWertParams(const std::string&, const std::vector<boost::any>&) const override { return {}; }
    const std::string& getSB(unsigned long, unsigned long) const override { return leer; }
    std::string getXPath(unsigned long, unsigned long) const override { return {}; }
    std::string konvertiereSteuernummer(const std::string& wert, const palvexrules_21_0::DarstellungsInformation*,
                                        bool, const palvexrules_21_0::IDefdatenSteuernummer*) const override {
        return wert;
    }

    std::map<std::string, boost::any> werte;

private:
    std::string leer;
};

class AuswahlMetaDaten : public palvexrules_21_0::IMetaDatenartVZApp {
public:
    AuswahlMetaDaten();
    ~AuswahlMetaDaten() override;

    // A new form, appended after the others.
    void neuerVordruck(const std::string& name);
    // A field of the last form; "Name" and "PfadName" are set when not empty.
    AuswahlMetaFeld& neuesFeld(const std::string& name, const std::string& pfadName);
    // An open enumeration field with these values.
    AuswahlMetaFeld& offeneEnumeration(const std::string& name, const std::vector<std::string>& werte);

    const std::set<std::string>& getErlaubteSchluessel() const override;
    const std::string& getName() const override { return name; }
    const boost::any& getWert(const std::string& schluessel) const override;
    // "MetaFeld" with one text: the first field of that name (or path), null
    // when there is none.
    boost::any getWertParams(const std::string& schluessel, const std::vector<boost::any>& parameter) const override;
    const std::vector<palvexrules_21_0::MetaVordruck*>& getVordrucke() const override { return vordrucke; }
    const palvexrules_21_0::IMetaFeld* getMetaFeld(const std::string& name) const override;
    const palvexrules_21_0::IMetaRegel* getMetaRegel(const std::string&) const override { return nullptr; }

    std::map<std::string, boost::any> werte;
    // Names asked for under "MetaFeld", in order.
    mutable std::vector<std::string> gefragteFelder;

private:
    std::string name = "UStVA";
    std::vector<palvexrules_21_0::MetaVordruck*> vordrucke;  // owned
    std::vector<std::unique_ptr<AuswahlMetaFeld>> felder;
};

}  // namespace kivo::yel2::testing
