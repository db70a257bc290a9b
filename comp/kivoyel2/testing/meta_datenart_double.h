#pragma once
// A form's meta data of a few fields for tests: each field answers its
// inserted mark and, for enumerations, its value lists. A field can be set
// to throw std::runtime_error on every read or to answer a value of the
// wrong type; "VZ" and "Datenart" answer the 2014 return by default.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules/meta/iface/meta_datenart_vz_app.h"
#include "rules/meta/iface/meta_feld.h"

namespace kivo::yel2::testing {

class MetaFeldDouble : public palvexrules_21_0::IMetaFeld {
public:
    explicit MetaFeldDouble(std::string name);

    const std::set<std::string>& getErlaubteSchluessel() const override { return erlaubteSchluessel_; }
    const std::string& getName() const override { return name_; }
    // A key outside the allowed set throws SchluesselNichtDefiniertException;
    // with werfen set every read throws std::runtime_error(werfen).
    const boost::any& getWert(const std::string& schluessel) const override;
    const std::string& getKZ(unsigned long, unsigned long) const override { return leer_; }
    boost::any getWertParams(const std::string&, const std::vector<boost::any>&) const override { return {}; }
    const std::string& getSB(unsigned long, unsigned long) const override { return leer_; }
    std::string getXPath(unsigned long, unsigned long) const override { return {}; }
    std::string konvertiereSteuernummer(const std::string& wert, const palvexrules_21_0::DarstellungsInformation*,
                                        bool, const palvexrules_21_0::IDefdatenSteuernummer*) const override {
        return wert;
    }

    void setze(const std::string& schluessel, boost::any wert) { werte_[schluessel] = std::move(wert); }

    std::string werfen;

private:
    std::string name_;
    std::set<std::string> erlaubteSchluessel_;
    std::map<std::string, boost::any> werte_;
    std::string leer_;
};

class MetaDatenartDouble : public palvexrules_21_0::IMetaDatenartVZApp {
public:
    MetaDatenartDouble();

    // A field with this inserted mark; returns it for further settings.
    MetaFeldDouble& feld(const std::string& name, const std::string& eingefuegtKennzeichen = "");
    // A field with an enumeration: stored values, display values, open or closed.
    MetaFeldDouble& enumeration(const std::string& name, const std::vector<std::string>& werte,
                                const std::vector<std::string>& oberflaechenwerte, bool offen);

    const std::set<std::string>& getErlaubteSchluessel() const override { return erlaubteSchluessel_; }
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(const std::string& schluessel) const override;
    // "MetaFeld" with one text parameter: the field, or a null pointer for an
    // unknown name. Names in falscherTyp get a text instead of a pointer;
    // names in werfenBei make the question throw std::runtime_error.
    boost::any getWertParams(const std::string& schluessel, const std::vector<boost::any>& parameter) const override;
    const std::vector<palvexrules_21_0::MetaVordruck*>& getVordrucke() const override { return vordrucke_; }
    const palvexrules_21_0::IMetaFeld* getMetaFeld(const std::string& name) const override;
    const palvexrules_21_0::IMetaRegel* getMetaRegel(const std::string&) const override { return nullptr; }

    std::set<std::string> falscherTyp;
    std::map<std::string, std::string> werfenBei;
    std::map<std::string, boost::any> werte;
    // The fields in the order they were added.
    std::vector<const MetaFeldDouble*> reihenfolge;

private:
    std::string name_ = "UStVA";
    std::set<std::string> erlaubteSchluessel_;
    std::map<std::string, std::unique_ptr<MetaFeldDouble>> felder_;
    std::vector<palvexrules_21_0::MetaVordruck*> vordrucke_;
};

}  // namespace kivo::yel2::testing
