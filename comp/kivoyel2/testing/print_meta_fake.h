/*
 * Provides meta data that a test fills through public members and that the code under test reads
 * through the rule engine's interfaces. A validator fake hands out the form's meta data, the form
 * finds fields by name, and each field answers from its value map and its two tables. Missing
 * values and table entries give empty answers rather than exceptions. Pointers between the fakes
 * are borrowed, so the test must keep the objects alive while they are in use.
 */
#pragma once
// Small meta data for the print data access tests: fields with set values and
// box/area tables, forms with a name, a data kind and a validator that answers it.

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <boost/any.hpp>

#include "rules/engine/run/zr_validator.h"
#include "rules/meta/iface/meta_datenart_vz_app.h"
#include "rules/meta/iface/meta_feld.h"
#include "rules/meta/iface/meta_vordruck.h"

namespace kivo::yel2::testing {

// One shared empty value, static so that the reference stays valid after the call.
inline const boost::any& keinWert() {
    static const boost::any leer;
    return leer;
}

// The value store shared by the form, field and data kind fakes. It does not check keys: an
// unknown key gives the empty boost::any, just like a key that was not set.
class WerteFake {
public:
    const boost::any& wert(const std::string& schluessel) const {
        const auto gefunden = werte.find(schluessel);
        return gefunden == werte.end() ? keinWert() : gefunden->second;
    }
    std::map<std::string, boost::any> werte;
};

class VordruckFake : public palvexrules_21_0::IMetaVordruck {
public:
    // The name is stored twice, so getName and getWert("Name") agree. The parameter hides the
    // member in the body; both are std::string, which is the type a reader has to cast to.
    explicit VordruckFake(const std::string& name) : name(name) { daten.werte["Name"] = name; }
    const std::set<std::string>& getErlaubteSchluessel() const override { return schluessel; }
    const std::string& getName() const override { return name; }
    const boost::any& getWert(const std::string& s) const override { return daten.wert(s); }
    const std::vector<const palvexrules_21_0::IMetaFeld*>& getFelder() const override { return felder; }
    const std::vector<const palvexrules_21_0::IMetaRegel*>& getRegeln() const override { return regeln; }

private:
    std::string name;
    WerteFake daten;
    std::set<std::string> schluessel;
    std::vector<const palvexrules_21_0::IMetaFeld*> felder;
    std::vector<const palvexrules_21_0::IMetaRegel*> regeln;
};

// The name is not copied into the values: getWert("Name") stays empty until the test also sets
// daten.werte["Name"].
class FeldFake : public palvexrules_21_0::IMetaFeld {
public:
    using Tabelle = std::map<std::pair<unsigned long, unsigned long>, std::string>;
    const std::set<std::string>& getErlaubteSchluessel() const override { return schluessel; }
    const std::string& getName() const override { return name; }
    const boost::any& getWert(const std::string& s) const override { return daten.wert(s); }
    const std::string& getKZ(unsigned long erste, unsigned long zweite) const override {
        // The order of the two numbers counts: with {1, 2} mapped to "81", getKZ(1, 2) gives "81"
        // and getKZ(2, 1) gives the empty text.
        return nachschlagen(kz, erste, zweite);
    }
    boost::any getWertParams(const std::string&, const std::vector<boost::any>&) const override { return {}; }
    const std::string& getSB(unsigned long erste, unsigned long zweite) const override {
        return nachschlagen(sb, erste, zweite);
    }
    std::string getXPath(unsigned long, unsigned long) const override { return std::string(); }
    std::string konvertiereSteuernummer(const std::string& wert, const palvexrules_21_0::DarstellungsInformation*,
                                        bool, const palvexrules_21_0::IDefdatenSteuernummer*) const override {
        return wert;
    }

    std::string name;
    WerteFake daten;
    Tabelle kz;
    Tabelle sb;

private:
    // Uses find rather than operator[], since the table is const and a lookup must not add
    // entries. The static empty text lets a miss return a reference too.
    static const std::string& nachschlagen(const Tabelle& tabelle, unsigned long erste, unsigned long zweite) {
        static const std::string leer;
        const auto gefunden = tabelle.find({erste, zweite});
        return gefunden == tabelle.end() ? leer : gefunden->second;
    }
    std::set<std::string> schluessel;
};

// Fields by name; "MetaFeld" answers the same fields.
class DatenartFake : public palvexrules_21_0::IMetaDatenartVZApp {
public:
    const std::set<std::string>& getErlaubteSchluessel() const override { return schluessel; }
    const std::string& getName() const override { return name; }
    const boost::any& getWert(const std::string& s) const override { return daten.wert(s); }
    boost::any getWertParams(const std::string& s, const std::vector<boost::any>& parameter) const override {
        // A wrong key and a wrong number of parameters end in the same exception text, so a test
        // cannot tell them apart by the message.
        if (s != "MetaFeld" || parameter.size() != 1) {
            throw std::runtime_error("Anzahl der Parameter muss 1 sein");
        }
        // Casting by value throws boost::bad_any_cast if the parameter is not a std::string. For
        // an unknown name the result is a boost::any holding a null const IMetaFeld*, not an empty
        // any.
        return getMetaFeld(boost::any_cast<std::string>(parameter[0]));
    }
    const std::vector<palvexrules_21_0::MetaVordruck*>& getVordrucke() const override { return vordrucke; }
    const palvexrules_21_0::IMetaFeld* getMetaFeld(const std::string& feldname) const override {
        const auto gefunden = felder.find(feldname);
        return gefunden == felder.end() ? nullptr : gefunden->second;
    }
    const palvexrules_21_0::IMetaRegel* getMetaRegel(const std::string&) const override { return nullptr; }

    std::string name = "Test";
    WerteFake daten;
    // Borrowed pointers that are not freed here; a field must outlive its entry.
    std::map<std::string, const palvexrules_21_0::IMetaFeld*> felder;

private:
    std::set<std::string> schluessel;
    std::vector<palvexrules_21_0::MetaVordruck*> vordrucke;
};

// A validator that only answers its meta data.
class MetaValidatorFake : public palvexrules_21_0::IZRValidator {
public:
    // Keeps the pointer without taking ownership; getMetaDaten returns it unchanged, null
    // included.
    explicit MetaValidatorFake(palvexrules_21_0::IMetaDatenartVZApp* meta) : meta(meta) {}
    // Leaves the result object untouched, so a run with this validator reports nothing.
    void checkAll(palvexrules_21_0::IDaten&, const palvexrules_21_0::Applikationsbedingungen&,
                  palvexrules_21_0::IErgebnis&, const palvexrules_21_0::ValidierungsModus&,
                  palvexrules_21_0::ILogger&) override {}
    void check(palvexrules_21_0::IDaten&, const std::set<const palvexrules_21_0::IIdentifier*>&,
               const palvexrules_21_0::Applikationsbedingungen&, palvexrules_21_0::IErgebnis&,
               const palvexrules_21_0::ValidierungsModus&, palvexrules_21_0::ILogger&) override {}
    palvexrules_21_0::IMetaDatenartVZApp* getMetaDaten() override { return meta; }
    // Echoes the argument and stores nothing, so an earlier call has no effect on a later one.
    bool setFlag(bool flag) override { return flag; }
    boost::any getVersionsInfo(const std::string&) override { return {}; }

private:
    palvexrules_21_0::IMetaDatenartVZApp* meta;
};

}  // namespace kivo::yel2::testing
