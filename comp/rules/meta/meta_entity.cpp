#include "rules/meta/meta_entity.h"

#include "rules/engine/exceptions.h"

namespace palvexrules_21_0 {

namespace {

const boost::any& gemeinsamerLeererWert() {
    static const boost::any leer;
    return leer;
}

}  // namespace

MetaEntity::MetaEntity(const std::set<std::string>* erlaubteSchluessel)
    : erlaubteSchluessel(erlaubteSchluessel) {}

MetaEntity::MetaEntity(const MetaEntity& andere) : IMetaEntity(andere), erlaubteSchluessel(andere.erlaubteSchluessel) {
    if (!andere.werte.empty()) werte.reserve(erlaubteSchluessel->size());
    werte = andere.werte;
}

MetaEntity& MetaEntity::operator=(const MetaEntity& andere) {
    MetaEntity kopie(andere);
    erlaubteSchluessel = kopie.erlaubteSchluessel;
    werte.swap(kopie.werte);
    return *this;
}

const std::set<std::string>& MetaEntity::getErlaubteSchluessel() const {
    return *erlaubteSchluessel;
}

const std::string& MetaEntity::getName() const {
    static const std::string name = "MetaEntity";
    return name;
}

const boost::any& MetaEntity::getWert(const std::string& schluessel) const {
    const std::string* schluesselImSatz = erlaubterSchluessel(schluessel);
    for (const auto& eintrag : werte) {
        if (eintrag.first == schluesselImSatz) return eintrag.second;
    }
    return gemeinsamerLeererWert();
}

void MetaEntity::setWert(const std::string& schluessel, const boost::any& wert) { platz(schluessel) = wert; }

void MetaEntity::setWert(const std::string& schluessel, boost::any&& wert) {
    platz(schluessel) = std::move(wert);
}

boost::any& MetaEntity::platz(const std::string& schluessel) {
    const std::string* schluesselImSatz = erlaubterSchluessel(schluessel);
    for (auto& eintrag : werte) {
        if (eintrag.first == schluesselImSatz) return eintrag.second;
    }
    if (werte.empty()) werte.reserve(erlaubteSchluessel->size());
    werte.emplace_back(schluesselImSatz, boost::any());
    return werte.back().second;
}

void MetaEntity::pruefeSchluessel(const std::string& schluessel) const { erlaubterSchluessel(schluessel); }

const std::string* MetaEntity::erlaubterSchluessel(const std::string& schluessel) const {
    if (erlaubteSchluessel != nullptr) {
        const auto gefunden = erlaubteSchluessel->find(schluessel);
        if (gefunden != erlaubteSchluessel->end()) return &*gefunden;
    }
    throw SchluesselNichtDefiniertException(schluessel, this);
}

}  // namespace palvexrules_21_0
