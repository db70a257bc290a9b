#include "kivoyel2/testing/auswahl_meta_daten.h"

namespace kivo::yel2::testing {
namespace {

const std::set<std::string>& keineSchluessel() {
    static const std::set<std::string> schluessel;
    return schluessel;
}

const boost::any& leererWert() {
    static const boost::any wert;
    return wert;
}

std::string text(const std::map<std::string, boost::any>& werte, const std::string& schluessel) {
    auto it = werte.find(schluessel);
    if (it == werte.end() || it->second.type() != typeid(std::string)) return {};
    return boost::any_cast<std::string>(it->second);
}

}  // namespace

const std::set<std::string>& AuswahlMetaFeld::getErlaubteSchluessel() const { return keineSchluessel(); }

const std::string& AuswahlMetaFeld::getName() const {
    auto it = werte.find("Name");
    if (it == werte.end() || it->second.type() != typeid(std::string)) return leer;
    return *boost::any_cast<std::string>(&it->second);
}

const boost::any& AuswahlMetaFeld::getWert(const std::string& schluessel) const {
    auto it = werte.find(schluessel);
    return it == werte.end() ? leererWert() : it->second;
}

AuswahlMetaDaten::AuswahlMetaDaten() { neuerVordruck("Vordruck 1"); }

AuswahlMetaDaten::~AuswahlMetaDaten() {
    for (palvexrules_21_0::MetaVordruck* vordruck : vordrucke) delete vordruck;
}

void AuswahlMetaDaten::neuerVordruck(const std::string& vordruckName) {
    vordrucke.push_back(new palvexrules_21_0::MetaVordruck(vordruckName, 1, boost::any()));
}

AuswahlMetaFeld& AuswahlMetaDaten::neuesFeld(const std::string& feldName, const std::string& pfadName) {
    felder.push_back(std::make_unique<AuswahlMetaFeld>());
    AuswahlMetaFeld& feld = *felder.back();
    if (!feldName.empty()) feld.werte["Name"] = feldName;
    if (!pfadName.empty()) feld.werte["PfadName"] = pfadName;
    vordrucke.back()->addFeld(&feld);
    return feld;
}

AuswahlMetaFeld& AuswahlMetaDaten::offeneEnumeration(const std::string& feldName,
                                                     const std::vector<std::string>& enumWerte) {
    AuswahlMetaFeld& feld = neuesFeld(feldName, "/Pfad/" + feldName);
    feld.werte["Feldtyp"] = std::string("NichtAbgeschlosseneEnumeration");
    feld.werte["EnumerationWerte"] = enumWerte;
    return feld;
}

const std::set<std::string>& AuswahlMetaDaten::getErlaubteSchluessel() const { return keineSchluessel(); }

const boost::any& AuswahlMetaDaten::getWert(const std::string& schluessel) const {
    auto it = werte.find(schluessel);
    return it == werte.end() ? leererWert() : it->second;
}

boost::any AuswahlMetaDaten::getWertParams(const std::string& schluessel,
                                           const std::vector<boost::any>& parameter) const {
    if (schluessel != "MetaFeld" || parameter.size() != 1) return {};
    const std::string feldName = boost::any_cast<std::string>(parameter[0]);
    gefragteFelder.push_back(feldName);
    return getMetaFeld(feldName);
}

const palvexrules_21_0::IMetaFeld* AuswahlMetaDaten::getMetaFeld(const std::string& feldName) const {
    const std::string schluessel = !feldName.empty() && feldName[0] == '/' ? "PfadName" : "Name";
    for (const auto& feld : felder) {
        if (text(feld->werte, schluessel) == feldName) return feld.get();
    }
    return nullptr;
}

}  // namespace kivo::yel2::testing
