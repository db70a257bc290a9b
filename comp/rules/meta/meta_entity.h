#ifndef KIVO_RULES_META_META_ENTITY_H
#define KIVO_RULES_META_META_ENTITY_H

// The key/value store that every meta object holds: the allowed-key set of
// its class and a value of any type for each key that was set.

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/any.hpp>

#include "rules/meta/iface/meta_entity.h"

namespace palvexrules_21_0 {

class MetaEntity : public IMetaEntity {
public:
    // erlaubteSchluessel: the class's library-wide set; not owned.
    explicit MetaEntity(const std::set<std::string>* erlaubteSchluessel);
    ~MetaEntity() override = default;
    // A copy makes room for every allowed key too (see werte).
    MetaEntity(const MetaEntity& andere);
    MetaEntity& operator=(const MetaEntity& andere);

    const std::set<std::string>& getErlaubteSchluessel() const override;
    // A bare store has no name of its own.
    const std::string& getName() const override;
    // The stored value, or one shared empty value for an allowed key never set.
    const boost::any& getWert(const std::string& schluessel) const override;

    void setWert(const std::string& schluessel, const boost::any& wert);
    void setWert(const std::string& schluessel, boost::any&& wert);
    // The allowed set's own copy of the key, throwing like pruefeSchluessel;
    // with it, a caller that sets the same keys in many stores of one class
    // looks each key up once.
    const std::string* schluesselImSatz(const std::string& schluessel) const { return erlaubterSchluessel(schluessel); }
    // Sets by a key from schluesselImSatz of a store with the same allowed set.
    void setWert(const std::string* schluesselImSatz, boost::any&& wert) { platz(schluesselImSatz) = std::move(wert); }
    // Throws SchluesselNichtDefiniertException unless the class allows the key.
    void pruefeSchluessel(const std::string& schluessel) const;

private:
    // The allowed set's own copy of the key; throws like pruefeSchluessel.
    const std::string* erlaubterSchluessel(const std::string& schluessel) const;
    // The slot of the key, made empty when the key was never set.
    boost::any& platz(const std::string& schluessel);
    boost::any& platz(const std::string* schluesselImSatz);

    // The allowed keys by their text, for the key sets of the meta classes.
    using SchluesselIndex = std::unordered_map<std::string_view, const std::string*>;
    static const SchluesselIndex* indexDerKlasse(const std::set<std::string>* erlaubteSchluessel);

    const std::set<std::string>* erlaubteSchluessel;
    // Null for a key set of another origin, which is searched as a set.
    const SchluesselIndex* schluesselIndex;
    // Values by the allowed set's key object, in the order they were first
    // set. A store holds a few dozen keys at most, so comparing pointers in
    // turn is cheaper than a map of copied key texts. Room for every allowed
    // key is made with the first value, so a set value never moves and the
    // references getWert hands out stay valid.
    std::vector<std::pair<const std::string*, boost::any>> werte;
};

}  // namespace palvexrules_21_0

#endif
