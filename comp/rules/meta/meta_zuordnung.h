#pragma once
// A value mapping: the source occurrences a value comes from, the target
// occurrences it goes to with the value text for them, whether the user
// decides on taking it over, and its group. It owns every identifier it holds.

#include <string>
#include <utility>
#include <vector>

#include "rules/engine/iface/identifier.h"
#include "rules/meta/iface/meta_zuordnung.h"
#include "rules/meta/meta_entity.h"

namespace palvexrules_21_0 {

// One pair per target: the target occurrences and the value text for them.
using Zieleinheit = std::vector<std::pair<std::vector<const IIdentifier*>, std::string>>;

class MetaZuordnung : public IMetaZuordnung {
public:
    // Takes over every identifier of both lists once constructed; when the
    // constructor throws, they stay the caller's.
    MetaZuordnung(const std::vector<const IIdentifier*>& quelleinheit, const Zieleinheit& zieleinheit,
                  bool benutzerEntscheidet, long gruppenId);
    ~MetaZuordnung() override;
    MetaZuordnung(const MetaZuordnung&) = delete;
    MetaZuordnung& operator=(const MetaZuordnung&) = delete;

    const std::set<std::string>& getErlaubteSchluessel() const override;
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& schluessel) const override;

private:
    MetaEntity werte;
};

// Identifiers owned until a value mapping takes them over (uebergeben).
class IdentifierBesitz {
public:
    IdentifierBesitz() = default;
    IdentifierBesitz(const IdentifierBesitz&) = delete;
    IdentifierBesitz& operator=(const IdentifierBesitz&) = delete;
    ~IdentifierBesitz();
    // Takes the identifier over, also when appending fails.
    void add(const IIdentifier* id);
    std::vector<const IIdentifier*>& liste() { return identifier; }
    void uebergeben() { identifier.clear(); }

private:
    std::vector<const IIdentifier*> identifier;
};

// A target list owned until a value mapping takes it over.
class ZieleinheitBesitz {
public:
    ZieleinheitBesitz() = default;
    ZieleinheitBesitz(const ZieleinheitBesitz&) = delete;
    ZieleinheitBesitz& operator=(const ZieleinheitBesitz&) = delete;
    ~ZieleinheitBesitz();
    // Takes the identifiers of the pair over, also when appending fails.
    void add(IdentifierBesitz& ziele, const std::string& wert);
    Zieleinheit& liste() { return paare; }
    void uebergeben() { paare.clear(); }

private:
    Zieleinheit paare;
};

// A new value mapping that takes the identifiers over from both holders.
const IMetaZuordnung* erzeugeZuordnung(IdentifierBesitz& quelle, ZieleinheitBesitz& ziel,
                                       bool benutzerEntscheidet, long gruppenId);

// Deletes the mappings of every group; the groups are left empty.
void loescheZuordnungen(std::vector<std::vector<const IMetaZuordnung*>>& gruppen);

}  // namespace palvexrules_21_0
