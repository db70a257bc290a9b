/*
 * Passes heap identifiers from temporary holders into a value mapping, which then deletes them.
 * Source and target occurrences are collected in IdentifierBesitz, targets are paired with their
 * text in ZieleinheitBesitz, and erzeugeZuordnung hands both lists to the mapping. Every handover
 * copies the pointers first and empties the giver afterwards, so a throw in between leaves the
 * giver as owner.
 */
#include "rules/meta/meta_zuordnung.h"

#include <memory>

#include "rules/meta/meta_schluessel.h"

namespace palvexrules_21_0 {

using namespace zuordnung_schluessel;

MetaZuordnung::MetaZuordnung(const std::vector<const IIdentifier*>& quelleinheit,
                             const Zieleinheit& zieleinheit, bool benutzerEntscheidet,
                             long gruppenId)
    : werte(&erlaubteSchluesselZuordnung()) {
    werte.setWert(KEY_Quelleinheit, quelleinheit);
    werte.setWert(KEY_Zieleinheit, zieleinheit);
    werte.setWert(KEY_BenutzerEntscheidet, benutzerEntscheidet);
    werte.setWert(KEY_GruppenIDFuerNaechsteFreie, gruppenId);
}

MetaZuordnung::~MetaZuordnung() {
    // The casts must name the exact types the constructor stored.
    for (const IIdentifier* id :
         boost::any_cast<const std::vector<const IIdentifier*>&>(werte.getWert(KEY_Quelleinheit))) {
        delete id;
    }
    for (const auto& paar : boost::any_cast<const Zieleinheit&>(werte.getWert(KEY_Zieleinheit))) {
        for (const IIdentifier* id : paar.first) delete id;
    }
}

const std::set<std::string>& MetaZuordnung::getErlaubteSchluessel() const {
    return werte.getErlaubteSchluessel();
}

const std::string& MetaZuordnung::getName() const { return werte.getName(); }

const boost::any& MetaZuordnung::getWert(const std::string& schluessel) const {
    return werte.getWert(schluessel);
}

IdentifierBesitz::~IdentifierBesitz() {
    for (const IIdentifier* id : identifier) delete id;
}

void IdentifierBesitz::add(const IIdentifier* id) {
    // Guards the identifier while push_back may throw; it is released only once the list holds it.
    std::unique_ptr<const IIdentifier> eigen(id);
    identifier.push_back(id);
    eigen.release();
}

ZieleinheitBesitz::~ZieleinheitBesitz() {
    for (const auto& paar : paare) {
        for (const IIdentifier* id : paar.first) delete id;
    }
}

void ZieleinheitBesitz::add(IdentifierBesitz& ziele, const std::string& wert) {
    paare.emplace_back(ziele.liste(), wert);
    // Without this, both holders would delete the same identifiers.
    ziele.uebergeben();
}

const IMetaZuordnung* erzeugeZuordnung(IdentifierBesitz& quelle, ZieleinheitBesitz& ziel,
                                       bool benutzerEntscheidet, long gruppenId) {
    const IMetaZuordnung* zuordnung =
        new MetaZuordnung(quelle.liste(), ziel.liste(), benutzerEntscheidet, gruppenId);
    // Reached only when construction succeeded; until then the holders still free everything.
    quelle.uebergeben();
    ziel.uebergeben();
    return zuordnung;
}

void loescheZuordnungen(std::vector<std::vector<const IMetaZuordnung*>>& gruppen) {
    for (auto& gruppe : gruppen) {
        for (const IMetaZuordnung* zuordnung : gruppe) delete zuordnung;
        // Leaves no dangling pointers, so a second call deletes nothing. The number of groups
        // stays the same.
        gruppe.clear();
    }
}

}  // namespace palvexrules_21_0
