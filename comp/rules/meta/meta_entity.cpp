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

const std::set<std::string>& MetaEntity::getErlaubteSchluessel() const {
    return *erlaubteSchluessel;
}

const std::string& MetaEntity::getName() const {
    static const std::string name = "MetaEntity";
    return name;
}

const boost::any& MetaEntity::getWert(const std::string& schluessel) const {
    pruefeSchluessel(schluessel);
    auto it = werte.find(schluessel);
    if (it == werte.end()) return gemeinsamerLeererWert();
    return it->second;
}

void MetaEntity::setWert(const std::string& schluessel, const boost::any& wert) {
    pruefeSchluessel(schluessel);
    werte[schluessel] = wert;
}

void MetaEntity::pruefeSchluessel(const std::string& schluessel) const {
    if (erlaubteSchluessel == nullptr || erlaubteSchluessel->count(schluessel) == 0) {
        throw SchluesselNichtDefiniertException(schluessel, this);
    }
}

}  // namespace palvexrules_21_0
