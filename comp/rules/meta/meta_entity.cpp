/*
 * Stores values under the keys that one set permits and refuses any other key. A key text is first
 * resolved to the address of the equal string inside that set, and the stored values are then
 * searched by comparing addresses. The set is only pointed to, so it must outlive the store and
 * keep its strings in place.
 */
#include "rules/meta/meta_entity.h"

#include "rules/engine/exceptions.h"
#include "rules/meta/meta_schluessel.h"

namespace palvexrules_21_0 {

namespace {

const boost::any& gemeinsamerLeererWert() {
    static const boost::any leer;
    return leer;
}

}  // namespace

MetaEntity::MetaEntity(const std::set<std::string>* erlaubteSchluessel)
    : erlaubteSchluessel(erlaubteSchluessel), schluesselIndex(indexDerKlasse(erlaubteSchluessel)) {}

MetaEntity::MetaEntity(const MetaEntity& andere)
    : IMetaEntity(andere), erlaubteSchluessel(andere.erlaubteSchluessel), schluesselIndex(andere.schluesselIndex) {
    // The reserve comes first so that the assignment fills this room instead of allocating for the
    // copied values alone. An empty source needs none yet, as platz reserves with the first value.
    if (!andere.werte.empty()) werte.reserve(erlaubteSchluessel->size());
    werte = andere.werte;
}

// Copying first leaves this store unchanged if an allocation fails, and makes self-assignment
// harmless. The swap carries the reserved room along; references into the previous values end with
// kopie.
MetaEntity& MetaEntity::operator=(const MetaEntity& andere) {
    MetaEntity kopie(andere);
    erlaubteSchluessel = kopie.erlaubteSchluessel;
    schluesselIndex = kopie.schluesselIndex;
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
    // Resolved before the search, so a forbidden key throws even when nothing is stored.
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

boost::any& MetaEntity::platz(const std::string& schluessel) { return platz(erlaubterSchluessel(schluessel)); }

boost::any& MetaEntity::platz(const std::string* schluesselImSatz) {
    for (auto& eintrag : werte) {
        if (eintrag.first == schluesselImSatz) return eintrag.second;
    }
    // A key gets one slot at most, so a set of 8 keys never needs more than 8 places.
    if (werte.empty()) werte.reserve(erlaubteSchluessel->size());
    werte.emplace_back(schluesselImSatz, boost::any());
    return werte.back().second;
}

void MetaEntity::pruefeSchluessel(const std::string& schluessel) const { erlaubterSchluessel(schluessel); }

// Every value query and every value set passes here. The key sets of the
// meta classes live as long as the process, so each is indexed once by its
// keys' texts: a lookup then hashes the key instead of comparing it along the
// set's tree.
const MetaEntity::SchluesselIndex* MetaEntity::indexDerKlasse(const std::set<std::string>* erlaubteSchluessel) {
    // Views and pointers refer to the strings in the sets, not to the maps, so they survive moving
    // an index into the list.
    static const std::vector<std::pair<const std::set<std::string>*, SchluesselIndex>> indizes = [] {
        std::vector<std::pair<const std::set<std::string>*, SchluesselIndex>> alle;
        for (const std::set<std::string>* satz :
             {&erlaubteSchluesselContainer(), &erlaubteSchluesselRegel(), &erlaubteSchluesselVordruck(),
              &erlaubteSchluesselZuordnung(), &erlaubteSchluesselDatenart(), &erlaubteSchluesselFeld()}) {
            SchluesselIndex index;
            for (const std::string& schluessel : *satz) index.emplace(schluessel, &schluessel);
            alle.emplace_back(satz, std::move(index));
        }
        return alle;
    }();
    // Matched by address: a set with equal texts at another address gets no index.
    for (const auto& eintrag : indizes) {
        if (eintrag.first == erlaubteSchluessel) return &eintrag.second;
    }
    return nullptr;
}

const std::string* MetaEntity::erlaubterSchluessel(const std::string& schluessel) const {
    // The index holds the whole set, so a miss in it is final. With neither index nor set, every
    // key ends in the throw.
    if (schluesselIndex != nullptr) {
        const auto gefunden = schluesselIndex->find(schluessel);
        if (gefunden != schluesselIndex->end()) return gefunden->second;
    } else if (erlaubteSchluessel != nullptr) {
        const auto gefunden = erlaubteSchluessel->find(schluessel);
        if (gefunden != erlaubteSchluessel->end()) return &*gefunden;
    }
    throw SchluesselNichtDefiniertException(schluessel, this);
}

}  // namespace palvexrules_21_0
